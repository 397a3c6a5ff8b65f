/*
 * Computes the tour panel's sizes, its place beside a target and the arrow between them, as pure
 * functions of their arguments. The y axis points up, so a rectangle's `y` is its lower edge.
 * Overlay, panel and target must share one coordinate system.
 */
#include "client/help/tour_geometry.h"

#include <algorithm>
#include <cmath>

namespace varnok {
namespace {

constexpr double PAD = 12;  ///< Between the panel and the overlay's edges.
constexpr double TARGET_GAP = PAD + 10;
constexpr double TOP_PAD = 4;
constexpr double BOTTOM_PAD = 8;

constexpr double HEAD_LEN = 16;
constexpr double HEAD_HALF_W = 8;
constexpr double TIP_BACKOFF = 6;

// An overlay 1000 wide leaves 576 and gives a panel of 472.32. At 200 only 96 are left, and that
// limit beats the minimum of 100. Below that, the width never falls under 40.
double panel_width(double overlay_width) {
    const double avail_w = std::max(0.6 * overlay_width - 2 * PAD, 40.0);
    return std::min(std::max(0.82 * avail_w, 100.0), avail_w);
}

/// Unlike `std::clamp` it takes limits that cross, and then the lower one wins.
double keep_within(double value, double low, double high) {
    return std::max(std::min(value, high), low);
}

/// Straight up between points that coincide.
ui::Point unit_direction(ui::Point from, ui::Point to) {
    const ui::Point delta = to - from;
    const double length = std::hypot(delta.x, delta.y);
    return length < 1e-4 ? ui::Point{0, 1} : delta * (1 / length);
}

}  // namespace

// Depends on the overlay's width alone, so the text can be wrapped and measured before
// `panel_sizes` asks for its height.
double message_width(double overlay_width) {
    return panel_width(overlay_width) - 4;
}

// For a 1000 by 600 overlay, a font size of 20 and a text height of 30, the label gets 40, the
// button 80 by 24 and the gap 4, so the panel is 4 + 40 + 4 + 24 + 8 = 80 high. The font size must
// not be negative, or the limits given to `std::clamp` would cross.
PanelSizes panel_sizes(ui::Size overlay, double font_size, double text_height) {
    const double panel_w = panel_width(overlay.width);
    const double label_h = std::max(text_height, 2 * font_size);
    const double btn_w = std::clamp(0.26 * panel_w, 2 * font_size, 4 * font_size);
    const double btn_h = std::clamp(0.06 * overlay.height, font_size, 1.2 * font_size);
    const double spacing = std::clamp(0.012 * overlay.height, 2.0, 4.0);
    return {.panel = {panel_w, TOP_PAD + label_h + spacing + btn_h + BOTTOM_PAD},
            .message = {message_width(overlay.width), label_h},
            .button = {btn_w, btn_h}};
}

// The wished side gives way when the panel does not fit there. In an overlay 600 high, a panel of
// 80 may start at 508 at most; above a target whose top is at 580 it would start at 602, so it
// goes below. If neither side fits, it is pushed back inside the padding and may cover the target.
ui::Rect place_panel(const ui::Rect& overlay, const ui::Rect& target, ui::Size panel,
                     PanelLocation location) {
    const ui::Rect room = overlay.grown(-PAD);
    const double highest_y = room.top() - panel.height;
    const double top_y = target.top() + TARGET_GAP;
    const double bottom_y = target.y - TARGET_GAP - panel.height;
    const bool is_above = location == PanelLocation::TOP ? top_y <= highest_y : bottom_y < room.y;

    return ui::Rect::at({keep_within(target.center().x - panel.width / 2, room.x, room.right() - panel.width),
                         keep_within(is_above ? top_y : bottom_y, room.y, highest_y)},
                        panel);
}

// The tip stops 6 short of the target's centre. Pointing straight up at (100, 200), it lies at
// (100, 194), the shaft ends at (100, 178), and the head's corners are 8 to either side, at x 92
// and 108.
Arrow arrow_between(const ui::Rect& panel, const ui::Rect& target, PanelLocation location) {
    const ui::Point start{panel.center().x, location == PanelLocation::TOP ? panel.y : panel.top()};
    const ui::Point along = unit_direction(start, target.center());
    const ui::Point to_corner = ui::Point{-along.y, along.x} * HEAD_HALF_W;
    const ui::Point tip = target.center() - along * TIP_BACKOFF;
    const ui::Point shaft_end = tip - along * HEAD_LEN;
    return {start, shaft_end, tip, shaft_end + to_corner, shaft_end - to_corner};
}

}  // namespace varnok
