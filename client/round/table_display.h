#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/round/round_state.h"
#include "client/round/table_view.h"

namespace varnok {

struct Texts;

/// How long redraws, flights and popups lag behind the round. Labels and buttons change without delay.
inline constexpr double REDRAW_DELAY = 0.1;

/// How a call lies in the caller's trick box.
enum class CardStatus { face_down, face_up, pair };

/// The way from a round to its view. It hands each change to the UI thread through the frame clock, and knows
/// which cards are on show and which of them are selected.
class TableDisplay {
public:
    using Drawing = std::function<void(TableView&)>;

    TableDisplay(TableView& view, RoundState& state, const Texts& texts);

    /// Draws after `delay` seconds, unless the round has been ended by then.
    void post(double delay, Drawing drawing);
    /// Draws after `delay` seconds, whatever has become of the round.
    void post_lasting(double delay, Drawing drawing);
    /// Drops all that the ended round had posted.
    void drop_pending() { pending_.renew(); }
    /// Alive until then.
    ui::Owner current_round() const { return pending_; }
    /// Drops the lasting drawings too.
    void drop_everything();

    void show_message(std::string text);
    void set_enabled(TableButton button, bool enabled);
    void enable(TableButton button) { set_enabled(button, true); }
    void disable(TableButton button) { set_enabled(button, false); }

    /// Blanks the labels and icons, switches off the buttons of a running round and empties the trick boxes.
    void clear_table();
    /// The host mark on the host's seat, as a restored round shows it: Assign goes off and the message line
    /// is emptied with it.
    void update_host_label(double delay = 0);
    /// Only the mark, as the call that makes the host and a change of language put it there.
    void show_host_mark(double delay = 0);
    /// Each seat's points while the teams are secret; afterwards the partner's mark and the attackers'
    /// points.
    void update_player_score(double delay = 0);
    void update_partner_label(double delay = 0);
    void update_score_display(double delay = 0);
    void update_called_icon(double delay = REDRAW_DELAY);
    void update_trump_icon(double delay = REDRAW_DELAY);

    void update_trick_display(const rules::Play& play);
    void show_call(rules::Seat player_id, rules::Card called_card, CardStatus card_status,
                   double delay = REDRAW_DELAY);
    void clear_trick_display(double delay = REDRAW_DELAY);

    /// Nothing while a seat holds the bottom.
    void update_bottom_display(std::optional<Facing> show_bottom);
    /// Shows the hand as it will be by then, and so clears the selection.
    void update_hand_display();

    /// In the order of selection.
    rules::Cards selected_cards() const;

    // These draw at once, and so belong to the UI thread.
    void toggle_card_selection(std::size_t position);
    void clear_selection();
    void redraw_cards();

private:
    void set_seat_label(rules::Seat seat, std::string text, double delay);
    void draw_hand();
    void draw_bottom();

    TableView& view_;
    RoundState& state_;
    const Texts& texts_;

    rules::Cards shown_hand_;
    std::vector<std::size_t> selection_;  ///< Positions in `shown_hand_`.
    rules::Cards shown_bottom_;
    std::optional<Facing> is_showing_bottom_ = Facing::down;

    ui::Lifetime pending_;
    ui::Lifetime lasting_;
};

/// Orders the run of trump-rank cards: the trump suit's first, the others by suit.
void sort_trump_rank_in_hand(rules::Cards& hand, rules::Trump trump);

}  // namespace varnok
