#pragma once

#include <string>

namespace varnok {

struct Context;
namespace ui {
class Window;
}

struct Warning {
    std::string title;
    std::string message;
    bool disable_button = false;  ///< Until `Hooks::enable_warning_popup_OK` is called.
    double dismiss_timer = 20;    ///< The seconds after which it closes by itself.
};

/// Shows a notice with an OK button. However it closes, the table then says that the player can continue.
void open_warning_popup(Context& context, ui::Window& window, const Warning& warning = {});

}  // namespace varnok
