#pragma once

#include <vector>

#include "panels/rankboard/leaderboard_row.h"
#include "panels/rankboard/rankboard.h"
#include "panels/row_list.h"
#include "widgets/controls/rounded_button.h"

namespace varnok::panels {

/// The content of one tab: the headings, the rows of one category, and a Close button.
class LeaderboardTab : public ui::BoxLayout {
public:
    LeaderboardTab(std::vector<LeaderboardEntry> entries, Language language, const LeaderBoardTheme& theme);

    /// The number of rows, once they are built.
    std::size_t count() const { return entries_.size(); }

    void build_rows(const std::string& font_name);
    void set_row_height(double height) { list_.set_row_height(height); }
    void apply_theme(const LeaderBoardTheme& theme);

    ui::Event<>& on_close() { return btn_close_.on_release; }

private:
    std::vector<LeaderboardEntry> entries_;
    std::string rows_font_;     ///< The font when the rows were last built.
    LeaderBoardTheme applied_;  ///< The theme at the last `apply_theme`, which rows made since then wear too.
    ui::BoxLayout& list_container_;
    ui::BoxLayout& header_;
    RowList<LeaderboardEntry, LeaderboardRow>& list_;
    ui::RoundedButton& btn_close_;
};

}  // namespace varnok::panels
