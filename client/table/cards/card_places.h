#pragma once

#include <cstddef>

#include "client/state/table_metrics.h"
#include "client/table/table_widgets.h"

/// Where cards lie on the table, in window coordinates.
namespace varnok {

/// Overlapping cards of one size, each a step from the one beneath it.
struct Fan {
    ui::Rect operator[](std::size_t index) const { return first.moved(step * static_cast<double>(index)); }

    ui::Rect first;
    ui::Point step;
};

/// The player's hand, centred in the window. Where its last card would come near the player's own panel, the
/// cards close up, down to half their usual strip; a hand that is still too long moves left.
Fan hand_fan(const TableMetrics& metrics, const Device& device, const TableWidgets& table, std::size_t count);

/// How far a selected card stands out of the hand.
double selection_lift(const TableMetrics& metrics);

/// One seat's play: a row at the top and the bottom, a column at the sides.
Fan play_fan(const TableMetrics& metrics, const TableWidgets& table, rules::Seat seat, std::size_t count);

/// The deck on a table that has not seen a round yet.
ui::Rect deck_place(const TableMetrics& metrics);

/// The bottom as one face-down pile, and turned up.
ui::Rect bottom_pile_place(const TableMetrics& metrics, const Device& device);
Fan bottom_fan(const TableMetrics& metrics, const Device& device, std::size_t count);

/// The two ends of a card's flight.
ui::Rect flight_center(const TableMetrics& metrics);
ui::Rect flight_seat(const TableMetrics& metrics, const TableWidgets& table, rules::Seat seat);

}  // namespace varnok
