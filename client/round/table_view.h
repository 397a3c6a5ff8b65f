#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/state/player_records.h"
#include "rules/gamerules/seat.h"

namespace varnok {

/// The person's seat, at the bottom of the table.
inline constexpr rules::Seat HUMAN_SEAT = 0;

/// The dealing pause, in seconds.
inline constexpr double DEAL_WAIT_TIME = 0.2;

/// How long the bottom flies to or from a seat, in seconds.
inline constexpr double BOTTOM_FLIGHT_TIME = 2 * DEAL_WAIT_TIME;

/// The buttons that a round switches on and off, besides the six calling buttons.
enum class TableButton { load, save, history, login, help, reselect, assign, play, auto_play };

enum class Facing { down, up };

enum class FlightCurve { linear, in_back };

enum class RiseAnimation { level_up, title_up };

/// All that a round draws. Every call comes on the UI thread, is to take effect at once, and carries the
/// values to show: the view needs no round state and keeps none.
class TableView {
public:
    virtual ~TableView() = default;

    virtual void set_message(const std::string& text) = 0;

    virtual void set_button_enabled(TableButton button, bool enabled) = 0;
    /// The buttons stand in the order of `rules::CALLING_SUITS`.
    virtual void set_calling_button_enabled(rules::Suit code, bool enabled) = 0;
    /// Captions the Auto button: `manual_button_text` while auto play is on, else `auto_button_text`.
    virtual void set_auto_caption(bool is_auto_play) = 0;

    /// The third line of a seat's panel: the host or partner mark, its points, or nothing.
    virtual void set_seat_label(rules::Seat seat, const std::string& text) = 0;
    /// The attackers' points; nothing empties the label.
    virtual void set_score(std::optional<std::int64_t> points) = 0;
    /// Nothing shows the blank picture.
    virtual void set_called_icon(std::optional<rules::Suit> suit) = 0;
    virtual void set_trump_icon(std::optional<rules::Suit> suit) = 0;

    /// Rebuilds the person's hand in this order, every card lowered. A tap on a card goes to
    /// `RoundController::toggle_card_selection` with the card's position.
    virtual void show_hand(const rules::Cards& hand) = 0;
    /// Lifts or lowers the card at that position of the hand last shown.
    virtual void set_card_raised(std::size_t position, bool raised) = 0;

    /// Replaces what lies in the middle of the table, the deck picture included: face down it is a single
    /// card back, whatever `cards` holds; face up it is the row of `cards`.
    virtual void show_bottom(const rules::Cards& cards, Facing facing) = 0;
    virtual void clear_bottom() = 0;

    /// Replaces the content of a seat's trick box with these cards, in this order.
    virtual void show_play(rules::Seat seat, const rules::Cards& cards, Facing facing) = 0;
    /// Empties all four trick boxes.
    virtual void clear_trick_display() = 0;

    /// A card back flies from the middle to the seat.
    virtual void animate_pickup_bottom(rules::Seat player_id, double duration, FlightCurve t_mode) = 0;
    /// A card back flies from the seat to the middle, in `BOTTOM_FLIGHT_TIME`, overshooting a little.
    virtual void animate_assign_bottom(rules::Seat player_id) = 0;

    /// Opens the records popup, which closes itself, on the records as they were before the round.
    /// In both calls `records.next_level_exp` is the maximum of the experience bar.
    virtual void open_records_popup(bool is_in_winning_team, const PlayerRecords& records) = 0;
    /// Shows the new records in that popup if it is open, and in any case their title at the person's seat.
    virtual void update_records_popup(const PlayerRecords& records) = 0;
    /// Lays the animation over that popup for `seconds`; nothing if it is not open.
    virtual void show_rise(RiseAnimation animation, double seconds) = 0;

    virtual void open_warning_popup(const std::string& title, const std::string& message,
                                    bool disable_button) = 0;
};

}  // namespace varnok
