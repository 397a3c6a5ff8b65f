#pragma once

#include <string>

#include "common/language.h"
#include "panels/name_label.h"
#include "panels/rankboard/leaderboard_entry.h"
#include "widgets/scene/box_layout.h"

namespace varnok::panels {

struct LeaderboardColumn {
    Bilingual heading;
    double width;  ///< Its share of the row.
};

inline constexpr LeaderboardColumn RANK_COLUMN{{"Rank", "排名"}, 0.15};
inline constexpr LeaderboardColumn PLAYER_COLUMN{{"Player", "玩家"}, 0.35};
inline constexpr LeaderboardColumn LEVEL_COLUMN{{"Level", "等级"}, 0.15};
inline constexpr LeaderboardColumn SCORE_COLUMN{{"Score", "积分"}, 0.2};
inline constexpr LeaderboardColumn STATUS_COLUMN{{"Status", "状态"}, 0.15};

/// One line of a leaderboard. The first three ranks wear their medals' colours, and the background tells the
/// player's own row, and every second (`alt`) row, apart.
class LeaderboardRow : public ui::BoxLayout {
public:
    /// Until its owner sets another.
    static constexpr double HEIGHT = 32;

    LeaderboardRow(const LeaderboardEntry& entry, bool alt, const std::string& font_name);

    void set_styles(double font_sp, ui::Color text_color);

private:
    ui::Label& add_cell(const LeaderboardColumn& column, std::string text, const std::string& font_name);

    ui::Label& lbl_rank_;
    NameLabel& lbl_player_;
    ui::Label& lbl_level_;
    ui::Label& lbl_score_;
    ui::Label& lbl_status_;
};

}  // namespace varnok::panels
