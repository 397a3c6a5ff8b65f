#include "client/state/avatars.h"
#include "client/table/layout/regions.h"
#include "client/table/layout/table_style.h"

namespace varnok {
namespace {

constexpr double AVATAR_GAP = 5;
/// A line that its seat cannot hold even when wrapped is set smaller, down to this share of the table's
/// font, before it is shortened. The font grows with the larger of the window's two scales, the rows with
/// its height alone: a name of 40 characters, in either script, needs about 0.4 in the narrowest seat from
/// 1280x720 to 1920x1080, and 0.27 at 1920x600.
constexpr double SMALLEST_SHARE = 0.25;

struct PanelShape {
    ui::SizeHint size_hint;
    double info_height;
    ui::HAlign halign;  ///< The lines stand against the avatar: aligned right, they are on its left.
};

constexpr std::array<PanelShape, rules::SEAT_COUNT> PANEL_SHAPES{{
    {{0.25, 1}, 0.8, ui::HAlign::LEFT},
    {{0.22, 0.8}, 0.3, ui::HAlign::LEFT},
    {{0.2, 1}, 0.8, ui::HAlign::LEFT},
    {{0.2, 0.8}, 0.3, ui::HAlign::RIGHT},
}};

/// A long name wraps and rises out of its row into the room that the panel leaves free above it.
ui::Label& add_name_line(ui::GridLayout& info_box, const ui::Widget& panel, ui::LabelOptions line) {
    line.valign = ui::VAlign::BOTTOM;
    auto& name = info_box.add<ui::Label>(line);
    name.on_geometry.connect([&name, &panel] {
        name.set_headroom(std::max(0.0, panel.window_rect().top() - name.window_rect().top()));
    });
    return name;
}

void add_avatar(GameScreen& table, rules::Seat seat) {
    table.player_img[seat] = &table.player_box[seat]->add<ui::Image>(
        {.size_hint = {0.5, 1}, .fetcher = avatar_fetcher(table.context)});
}

void add_info_box(GameScreen& table, rules::Seat seat) {
    const PanelShape& shape = PANEL_SHAPES[seat];
    auto& info_box = table.player_box[seat]->add<ui::GridLayout>(
        {.size_hint = {0.5, shape.info_height}, .pos_hint = {.center_y = 0.5}, .cols = 1});
    table.player_info_box[seat] = &info_box;

    ui::LabelOptions line = themed_label(table.context, "", {1, 0.3});
    line.halign = shape.halign;
    line.text_box = ui::TextBox::SIZE;
    line.shorten = true;
    line.smallest_share = SMALLEST_SHARE;
    line.padding = shape.halign == ui::HAlign::LEFT ? ui::Padding{AVATAR_GAP, 0, 0, 0}
                                                    : ui::Padding{0, 0, AVATAR_GAP, 0};

    add_spacer(info_box, {1, 0.05});
    table.player_name_label[seat] = &add_name_line(info_box, *table.player_box[seat], line);
    table.player_title_label[seat] = &info_box.add<ui::Label>(line);
    table.player_host_label[seat] = &info_box.add<ui::Label>(line);
    add_spacer(info_box, {1, 0.05});
}

}  // namespace

void add_seat_panel(GameScreen& table, ui::Widget& row, rules::Seat seat) {
    const PanelShape& shape = PANEL_SHAPES[seat];
    table.player_box[seat] = &row.add<ui::BoxLayout>({.size_hint = shape.size_hint});
    if (shape.halign == ui::HAlign::RIGHT) {
        add_info_box(table, seat);
        add_avatar(table, seat);
    } else {
        add_avatar(table, seat);
        add_info_box(table, seat);
    }
}

}  // namespace varnok
