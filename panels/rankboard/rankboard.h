#pragma once

#include <string>

#include "common/json.h"
#include "common/language.h"
#include "widgets/scene/box_layout.h"

namespace varnok::panels {

struct LeaderBoardTheme {
    ui::Color bg_color{0.1, 0.1, 0.12};
    ui::Color list_bg_color{0.1, 0.11, 0.13};
    ui::Color row_bg_color{0.18, 0.2, 0.24};
    ui::Color text_color = ui::WHITE;
    std::string font_name = "NotoSansSC-Regular.ttf";
    double font_sp = 14;

    // Shares of the panel's height.
    double info_bar_ratio = 0.06;
    double list_ratio = 0.85;
    double bottom_bar_ratio = 0.06;
};

struct LeaderBoardOptions {
    ui::SizeHint size_hint;
    ui::PosHint pos_hint;
    Json lst_players = Json::object();  ///< The server's "results_by_category", unchecked.
    int num_to_show = 10;               ///< The most rows of one tab.
    Language language = Language::ENG;
    Json my_user_id;  ///< Marks the player's own row. Null marks none.
    LeaderBoardTheme theme;
};

/// The entry of librankboard.so, which is loaded by name on first use. The caller owns the panel, and adds it
/// to a layout. Close leaves a word with the `ui::MessageHost` above it and removes it.
extern "C" ui::BoxLayout* varnok_make_leaderboard_panel(const LeaderBoardOptions& options);

using LeaderBoardFactory = decltype(varnok_make_leaderboard_panel);
inline constexpr auto LEADERBOARD_LIBRARY = "rankboard";
inline constexpr auto LEADERBOARD_FACTORY = "varnok_make_leaderboard_panel";

}  // namespace varnok::panels
