/*
 * Lays out one category: a headed list above a Close button. The constructor only stores the
 * entries; build_rows hands them to the list, which asks the factory for a row whenever one
 * scrolls into view. The font and theme kept in members let such late rows match those already
 * there.
 */
#include "panels/rankboard/leaderboard_tab.h"

namespace varnok::panels {
namespace {

constexpr Bilingual CLOSE{"Close", "关闭"};

}  // namespace

LeaderboardTab::LeaderboardTab(std::vector<LeaderboardEntry> entries, Language language,
                               const LeaderBoardTheme& theme)
    : BoxLayout({}, ui::VERTICAL),
      entries_(std::move(entries)),
      applied_(theme),
      list_container_(add<ui::BoxLayout>({.orientation = ui::VERTICAL})),
      header_(list_container_.add<ui::BoxLayout>(
          {.size_hint = {1, 1.2 * theme.info_bar_ratio}, .spacing = 6, .padding = {6, 0}})),
      list_(list_container_.add<RowList<LeaderboardEntry, LeaderboardRow>>(
          [this](const LeaderboardEntry& entry, std::size_t index) {
              // This runs during the list's later layouts, so it reads the font and theme as they
              // are then, not as at construction. Index 1, the second row, is the first alternate
              // one.
              auto row = ui::make<LeaderboardRow>(entry, index % 2 == 1, rows_font_);
              row->set_styles(applied_.font_sp, applied_.text_color);
              return row;
          },
          LeaderboardRow::HEIGHT)),
      btn_close_(add<ui::RoundedButton>({.size_hint = {0.2, theme.bottom_bar_ratio},
                                         .text = CLOSE(language),
                                         .font_name = theme.font_name})) {
    // These must follow the order in which LeaderboardRow adds its cells.
    for (const auto& column : {RANK_COLUMN, PLAYER_COLUMN, LEVEL_COLUMN, SCORE_COLUMN, STATUS_COLUMN}) {
        header_.add<ui::Label>(
            {.size_hint = {column.width, 1}, .text = column.heading(language), .bold = true});
    }
}

// The font is stored first because the factory reads it. The list receives a copy, so count()
// keeps working from entries_.
void LeaderboardTab::build_rows(const std::string& font_name) {
    rows_font_ = font_name;
    list_.show(entries_);
}

void LeaderboardTab::apply_theme(const LeaderBoardTheme& theme) {
    list_container_.set_size_hint({1, theme.list_ratio});
    list_container_.set_background(theme.list_bg_color);
    btn_close_.set_font_size(1.2 * theme.font_sp);
    // The cast relies on the header holding nothing but the labels added in the constructor.
    for (const auto& child : header_.children()) {
        auto& heading = static_cast<ui::Label&>(*child);
        heading.set_font_size(theme.font_sp);
        heading.set_color(theme.text_color);
    }
    applied_ = theme;
    // This reaches only rows that exist now; the others get the theme from applied_ when they are
    // made.
    for (LeaderboardRow* row : list_.rows()) row->set_styles(theme.font_sp, theme.text_color);
}

}  // namespace varnok::panels
