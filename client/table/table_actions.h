#pragma once

#include <cstddef>
#include <functional>

#include "rules/gamerules/card.h"

namespace varnok {

/// What the table's buttons do. They are debounced already; one that is not connected does nothing.
struct TableActions {
    using Action = std::function<void()>;

    // Connected by the shell.
    Action open_help_popup = [] {};
    Action open_settings_popup = [] {};
    Action change_gui_language = [] {};
    Action open_login_popup = [] {};
    Action initialize_dashboard = [] {};

    // Connected to the round by `SinglePlayerScreen`.
    Action start_new_game = [] {};
    Action load_game = [] {};
    Action save_game_state_local = [] {};
    Action show_trick_history = [] {};
    Action reselect_cards = [] {};
    Action confirm_assign = [] {};
    Action confirm_play = [] {};
    Action auto_play_toggle = [] {};
    std::function<void(rules::Suit)> calling_trump = [](rules::Suit) {};
    std::function<void(std::size_t position)> toggle_card_selection = [](std::size_t) {};
};

}  // namespace varnok
