#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "client/table/game_screen.h"

namespace varnok {

/// What one opening of the dashboard hands to everything behind its buttons. A copy may outlive the popup.
struct DashboardVisit {
    Context& context() const { return table.context; }
    ui::Window& window() const { return *table.window(); }

    /// Writes to the table's message line.
    void say(const Bilingual& text) const { table.show_message(text(language)); }

    GameScreen& table;
    std::filesystem::path library_dir;  ///< Where the panels' libraries lie.

    // As they were before the profile had a chance to change the program's language.
    Language language;
    std::string title_name;

    // From the profile.
    std::string nick_name;
    std::string user_email;
    Json my_user_id;

    std::function<void()> close_dashboard;  ///< Harmless once the popup has gone.
};

}  // namespace varnok
