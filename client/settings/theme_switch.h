#pragma once

#include <string_view>

namespace varnok {

class GameScreen;

/// Puts a theme into force: on the window, the table and the tour at once, and in the popups opened from now
/// on. It saves nothing. A name that is none of the `THEMES` is only logged.
void on_theme_selected(GameScreen& table, std::string_view theme_name);

}  // namespace varnok
