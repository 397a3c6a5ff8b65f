#pragma once

#include <functional>
#include <string>

namespace varnok {

/// How a lower folder reaches a higher one. The shell connects them (client/shell/features.cpp);
/// until then, which includes the time of the splash screen, each does nothing. UI thread only.
struct Hooks {
    /// Replaces the table's message line.
    std::function<void(const std::string& text)> show_message = [](const std::string&) {};

    /// The player's nickname, avatar or title has changed.
    std::function<void()> on_own_seat_changed = [] {};

    /// The language has changed with the account's, and all texts have been reloaded.
    std::function<void()> on_language_changed = [] {};

    /// Enables the OK button of the newest warning popup, which connects this itself.
    std::function<void()> enable_warning_popup_OK = [] {};

    std::function<void()> open_login_popup = [] {};

    /// Signs the player out, on the screen and on the server.
    std::function<void(bool account_deleted)> on_logout_success = [](bool) {};

    /// The account has signed in on another device.
    std::function<void()> on_ws_kicked = [] {};

    /// A redirect of the mobile Google sign-in has arrived.
    std::function<void(const std::string& url)> on_deep_link_url = [](const std::string&) {};
};

}  // namespace varnok
