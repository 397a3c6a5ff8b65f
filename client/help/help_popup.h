#pragma once

#include <functional>

namespace varnok {

struct Context;
namespace ui {
class Window;
}

/// Clears the table's message line and offers the demo videos, the guided tour, the rules page and the list
/// of all videos. The popup closes on any of these, on a press outside it, and by itself after ten seconds.
void open_help_popup(Context& context, ui::Window& window, std::function<void()> start_tour);

}  // namespace varnok
