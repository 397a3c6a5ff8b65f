/*
 * Builds one leaderboard line from an entry: five cells whose widths are shares of the row, over a
 * background chosen by whose row it is. The constructor fixes texts, font and background, and
 * set_styles can later change size and text colour. Only the name shrinks to fit; the other cells
 * are just shortened.
 */
#include "panels/rankboard/leaderboard_row.h"

namespace varnok::panels {
namespace {

constexpr ui::Color ROW_BG{0.12, 0.12, 0.14};
constexpr ui::Color ALT_BG{0.10, 0.10, 0.12};
constexpr ui::Color ME_BG{0.16, 0.14, 0.10};
constexpr double RADIUS = 10;

std::string rank_markup(const Json& rank) {
    const auto medal = [&](const std::string& rgb) {
        return "[color=" + rgb + "]" + to_text(rank) + "[/color]";
    };
    // Ranks from 4 on carry no tag and so take the cell's own text colour.
    if (rank == 1) return medal("FFD700");
    if (rank == 2) return medal("C0C0C0");
    if (rank == 3) return medal("CD7F32");
    return to_text(rank);
}

std::string status_markup(bool online) {
    return online ? "[color=00FF88]Online[/color]" : "[color=AAAAAA]Offline[/color]";
}

}  // namespace

// Cells are added as the members are initialised, which follows their declaration order.
// Reordering the members in the class would therefore shuffle the columns against the headings.
LeaderboardRow::LeaderboardRow(const LeaderboardEntry& entry, bool alt, const std::string& font_name)
    : BoxLayout({.size_hint = {1, ui::NONE}, .size = {0, HEIGHT}}, ui::HORIZONTAL, 4, {8, 2}),
      lbl_rank_(add_cell(RANK_COLUMN, rank_markup(entry.rank), font_name)),
      lbl_player_(add<NameLabel>(PLAYER_COLUMN.width, entry.player, font_name, 6)),
      lbl_level_(add_cell(LEVEL_COLUMN, to_text(entry.level), font_name)),
      lbl_score_(add_cell(SCORE_COLUMN, entry.score, font_name)),
      lbl_status_(add_cell(STATUS_COLUMN, status_markup(entry.online), font_name)) {
    // The player's own row keeps its colour even where it falls on an alternate row.
    set_background(entry.is_me ? ME_BG : alt ? ALT_BG : ROW_BG, RADIUS);
    // Only these two cells contain tags written here, so only they turn markup on.
    lbl_rank_.set_markup(true);
    lbl_status_.set_markup(true);
}

ui::Label& LeaderboardRow::add_cell(const LeaderboardColumn& column, std::string text,
                                    const std::string& font_name) {
    return add<ui::Label>({.size_hint = {column.width, 1},
                           .text = std::move(text),
                           .font_name = font_name,
                           .halign = ui::HAlign::CENTER,
                           .text_box = ui::TextBox::SIZE,
                           .shorten = true});
}

void LeaderboardRow::set_styles(double font_sp, ui::Color text_color) {
    // The name's layout recomputes its font size from the full size, so a plain set_font_size
    // would be lost at the next layout. At 14 it may shrink to 9.8.
    lbl_player_.set_full_size(font_sp);
    lbl_player_.set_color(text_color);
    for (ui::Label* cell : {&lbl_rank_, &lbl_level_, &lbl_score_, &lbl_status_}) {
        cell->set_font_size(font_sp);
        cell->set_color(text_color);
    }
}

}  // namespace varnok::panels
