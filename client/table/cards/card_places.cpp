/*
 * Computes where cards lie from the metrics and the laid-out widgets, and moves nothing itself.
 * Hand cards have full size, cards on the table are scaled once and those of the bottom twice.
 * Heights grow upwards, so a column of cards steps by a negative amount. The functions that take
 * `TableWidgets` read positions and sizes from them, so their results hold until the next layout.
 */
#include "client/table/cards/card_places.h"

#include <algorithm>

namespace varnok {
namespace {

constexpr double SCALE = CARD_DISPLAY_SCALE;

/// Of the usual step, what a crowded hand still shows of each card before it leaves the middle.
constexpr double NARROWEST_STRIP = 0.5;

ui::Size hand_card(const TableMetrics& metrics) {
    return {metrics.card_width, metrics.card_height};
}

ui::Size table_card(const TableMetrics& metrics) {
    return hand_card(metrics) * SCALE;
}

ui::Size bottom_card(const TableMetrics& metrics) {
    return table_card(metrics) * SCALE;
}

/// The length of `count` overlapping cards.
double span(double card, double step, std::size_t count) {
    // The topmost card shows whole and the others one step each: five cards of 100 at a step of 25
    // take 100 + 4 * 25 = 200. The conversion comes before the subtraction, so a count of zero
    // cannot wrap round.
    return card + (static_cast<double>(count) - 1) * step;
}

double bottom_y(const TableMetrics& metrics, const Device& device) {
    // A mobile device has the bottom's cards one and a half scaled steps lower than other devices
    // do.
    const double offset = (device.IS_MOBILE ? -0.5 : 1) * metrics.overlap_step_height * SCALE;
    return 0.5 * metrics.window.height + metrics.card_height * (1 - SCALE) + offset;
}

/// Where the player's cards must end across: the bar's gap short of the player's own panel. The bar's padding
/// is also its spacing.
double hand_end(const TableWidgets& table) {
    const double gap = table.hand_layout->x() - table.bottom_bar->x();
    return table.player_box[0]->x() - gap;
}

Fan play_row(const TableMetrics& metrics, double y, std::size_t count) {
    const ui::Size card = table_card(metrics);
    const double step = metrics.overlap_step_width * SCALE;
    // The row's centre lies half a card left of the window's: with a width of 1000, cards of 80
    // and a span of 200, it starts at 360 and centres on 460.
    const double x = 0.5 * (metrics.window.width - span(card.width, step, count) - card.width);
    return {ui::Rect::at({x, y}, card), {step, 0}};
}

Fan play_column(const TableMetrics& metrics, double x, std::size_t count) {
    const ui::Size card = table_card(metrics);
    const double step = metrics.overlap_step_height * SCALE;
    const double height = metrics.window.height;
    // The first card is the highest. One more card raises it by half a step and puts the new last
    // card half a step lower than the old one, so the column grows both ways.
    const double y = 0.5 * (height + span(card.height, step, count)) - 0.03 * height;
    return {ui::Rect::at({x, y}, card), {0, -step}};
}

}  // namespace

// Take a middle of 500, an end of 800, cards of 100 and a step of 40. Twenty cards would reach
// 930, so the step closes to 500 / 19, about 26.3, and they run from 200 to 800. For 31 cards that
// step would be 16.7, below the floor of 20, so they span 700 and start at 100, left of centre.
Fan hand_fan(const TableMetrics& metrics, const Device& device, const TableWidgets& table,
             std::size_t count) {
    const double card = metrics.card_width;
    const double middle = 0.5 * metrics.window.width;
    const double end = hand_end(table);
    double step = metrics.overlap_step_width;
    double x = middle - 0.5 * span(card, step, count);

    // A single card has no step to close, and the count check also keeps the division below from
    // dividing by zero.
    if (count > 1 && x + span(card, step, count) > end) {
        const double closed_up = (2 * (end - middle) - card) / (static_cast<double>(count) - 1);
        step = std::max(closed_up, NARROWEST_STRIP * step);
        // At the closed-up step both values agree; at the floor the second is smaller and holds
        // the right edge at `end`.
        x = std::min(middle - 0.5 * span(card, step, count), end - span(card, step, count));
    }
    const ui::Point start{x, device.IS_MOBILE ? 0 : 0.01 * metrics.window.height};
    return {ui::Rect::at(start, hand_card(metrics)), {step, 0}};
}

double selection_lift(const TableMetrics& metrics) {
    return 20 * metrics.scale_y;
}

Fan play_fan(const TableMetrics& metrics, const TableWidgets& table, rules::Seat seat, std::size_t count) {
    const auto [width, height] = metrics.window;
    const ui::Size card = table_card(metrics);
    // The side columns are set by the real width of the middle cell, so they follow the row's
    // layout.
    const double middle_width = table.bottom_card_box->width();
    const double top_margin = table.top_bar->height() + table.player_trick_box[2]->height();
    switch (seat) {
        case 0: return play_row(metrics, 0.5 * height - card.height * SCALE, count);
        case 1: return play_column(metrics, 0.5 * (width + middle_width), count);
        case 2:
            return play_row(metrics, height - top_margin - 0.5 * metrics.overlap_step_height * SCALE, count);
        // Takes seat 3, on the left.
        default: return play_column(metrics, 0.4 * (width - middle_width) - card.width * SCALE, count);
    }
}

// Shares its horizontal place with a one-card `play_row`.
ui::Rect deck_place(const TableMetrics& metrics) {
    const ui::Size card = table_card(metrics);
    return ui::Rect::at(
        {0.5 * metrics.window.width - card.width, 0.5 * (metrics.window.height + card.height * SCALE)}, card);
}

ui::Rect bottom_pile_place(const TableMetrics& metrics, const Device& device) {
    return ui::Rect::at({0.44 * metrics.window.width, bottom_y(metrics, device)}, bottom_card(metrics));
}

Fan bottom_fan(const TableMetrics& metrics, const Device& device, std::size_t count) {
    const ui::Size card = bottom_card(metrics);
    const double step = metrics.overlap_step_width * SCALE;
    const double x = 0.48 * (metrics.window.width - span(card.width, step, count));
    return {ui::Rect::at({x, bottom_y(metrics, device)}, card), {step, 0}};
}

ui::Rect flight_center(const TableMetrics& metrics) {
    const ui::Size card = table_card(metrics);
    return ui::Rect::at(
        {0.5 * metrics.window.width - card.width, 0.5 * (metrics.window.height + card.height)}, card);
}

ui::Rect flight_seat(const TableMetrics& metrics, const TableWidgets& table, rules::Seat seat) {
    const ui::Rect center = flight_center(metrics);
    // The player's own end of the flight is level with the top of the bottom bar, not at the
    // avatar.
    if (seat == 0) return ui::Rect::at({center.x, table.bottom_bar->height()}, center.size());

    // Shifts the card from the avatar towards the table: left for seat 1, right for seats 2 and 3,
    // and down for seat 2.
    const ui::Point offset{(seat == 1 ? -SCALE : SCALE) * center.width,
                           (seat == 2 ? -SCALE : SCALE) * center.height};
    return ui::Rect::at(table.player_img[seat]->pos() + offset, center.size());
}

}  // namespace varnok
