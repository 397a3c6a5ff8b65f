#include "panels/rankboard/leaderboard_row.h"

#include "widgets/scene/label.h"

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
    if (rank == 1) return medal("FFD700");
    if (rank == 2) return medal("C0C0C0");
    if (rank == 3) return medal("CD7F32");
    return to_text(rank);
}

std::string status_markup(bool online) {
    return online ? "[color=00FF88]Online[/color]" : "[color=AAAAAA]Offline[/color]";
}

}  // namespace

LeaderboardRow::LeaderboardRow(const LeaderboardEntry& entry, bool alt, const std::string& font_name)
    : BoxLayout({.size_hint = {1, ui::NONE}, .size = {0, 32}}, ui::HORIZONTAL, 4, {8, 2}) {
    set_background(entry.is_me ? ME_BG : alt ? ALT_BG : ROW_BG, RADIUS);

    const auto cell = [&](const LeaderboardColumn& column, std::string text) -> ui::Label& {
        return add<ui::Label>({.size_hint = {column.width, 1},
                               .text = std::move(text),
                               .font_name = font_name,
                               .halign = ui::HAlign::CENTER,
                               .text_box = ui::TextBox::SIZE,
                               .shorten = true});
    };
    cell(RANK_COLUMN, rank_markup(entry.rank)).set_markup(true);
    ui::Label& player = cell(PLAYER_COLUMN, entry.player);
    player.set_halign(ui::HAlign::LEFT);
    player.set_padding({6, 0});
    cell(LEVEL_COLUMN, to_text(entry.level));
    cell(SCORE_COLUMN, entry.score);
    cell(STATUS_COLUMN, status_markup(entry.online)).set_markup(true);
}

void LeaderboardRow::set_styles(double font_sp, ui::Color text_color) {
    for (const auto& child : children()) {
        auto& cell = static_cast<ui::Label&>(*child);
        cell.set_font_size(font_sp);
        cell.set_color(text_color);
    }
}

}  // namespace varnok::panels
