/*
 * Carries a round's changes to the table view as closures that the frame clock runs later. Labels,
 * icons, points and plays are copied when the method is called, so they show the round as it was
 * then; the hand and the bottom are read from the round state only when their drawing runs. Copies
 * of those two stay here, and redraws, taps and the selection work on them. Closures are scheduled
 * under one of two lifetimes, so that those of an ended round can be dropped while lasting ones
 * stay.
 */
#include "client/round/table_display.h"

#include <algorithm>
#include <ranges>

#include "client/state/texts.h"

namespace varnok {

using namespace rules;

// Keeps references to all three arguments, so they must outlive the display.
TableDisplay::TableDisplay(TableView& view, RoundState& state, const Texts& texts)
    : view_(view), state_(state), texts_(texts) {}

void TableDisplay::post(double delay, Drawing drawing) {
    // `std::ref` is needed because `bind_front` would otherwise try to copy the view, which is
    // abstract.
    ui::frame_clock().schedule_once(pending_, std::bind_front(std::move(drawing), std::ref(view_)), delay);
}

void TableDisplay::post_lasting(double delay, Drawing drawing) {
    ui::frame_clock().schedule_once(lasting_, std::bind_front(std::move(drawing), std::ref(view_)), delay);
}

void TableDisplay::drop_everything() {
    pending_.renew();
    lasting_.renew();
}

void TableDisplay::show_message(std::string text) {
    post(0, [text = std::move(text)](TableView& view) { view.set_message(text); });
}

void TableDisplay::set_enabled(TableButton button, bool enabled) {
    post(0, [=](TableView& view) { view.set_button_enabled(button, enabled); });
}

void TableDisplay::clear_table() {
    // A message or label posted without delay right after this call is drawn first and then
    // blanked by it.
    post(REDRAW_DELAY, [](TableView& view) {
        using enum TableButton;
        for (Seat seat = 0; seat < SEAT_COUNT; ++seat) view.set_seat_label(seat, "");
        for (const TableButton button : {play, save, history, assign, auto_play}) {
            view.set_button_enabled(button, false);
        }
        view.set_auto_caption(false);
        view.set_called_icon(std::nullopt);
        view.set_trump_icon(std::nullopt);
        view.set_message("");
        view.set_score(std::nullopt);
        view.clear_trick_display();
    });
}

void TableDisplay::update_host_label(double delay) {
    show_host_mark(delay);
    post(delay, [](TableView& view) {
        view.set_button_enabled(TableButton::assign, false);
        view.set_message("");
    });
}

void TableDisplay::show_host_mark(double delay) {
    // The host is looked up now, not when the mark is drawn, and `value()` throws if there is none
    // yet.
    set_seat_label(state_.host_player.value(), texts_.player_host_text, delay);
}

void TableDisplay::update_player_score(double delay) {
    const bool revealed = state_.is_partner_revealed;
    for (Seat seat = 0; seat < SEAT_COUNT; ++seat) {
        // Skipped so that the host mark stays. While there is no host the comparison is false for
        // each seat, and all four get their points.
        if (seat == state_.host_player) continue;
        set_seat_label(seat, revealed ? "" : std::to_string(state_.player(seat).score), delay);
    }
    if (revealed) {
        update_score_display(delay);
        // Must come after the blank labels, which would otherwise wipe the mark. With host 2 and
        // partner 0, seats 0, 1 and 3 are blanked and then seat 0 is marked.
        update_partner_label(delay);
    }
}

void TableDisplay::update_partner_label(double delay) {
    // A host who plays alone is listed as his own partner.
    const Seat partner = state_.player(state_.host_player.value()).partner_id.at(0);
    // For a host who plays alone this is his own seat, so the text replaces the host mark.
    set_seat_label(
        partner, state_.is_host_alone() ? texts_.player_partner_text_2 : texts_.player_partner_text_1, delay);
}

void TableDisplay::update_score_display(double delay) {
    post(delay, [points = state_.total_attack_score](TableView& view) { view.set_score(points); });
}

void TableDisplay::update_called_icon(double delay) {
    post(delay, [suit = state_.called_suit](TableView& view) { view.set_called_icon(suit); });
}

void TableDisplay::update_trump_icon(double delay) {
    post(delay, [suit = state_.trump_suit](TableView& view) { view.set_trump_icon(suit); });
}

void TableDisplay::update_trick_display(const Play& play) {
    // Sorted by the trump of this moment into a copy, so neither a later change of trump nor the
    // end of `play` affects the drawing.
    post(REDRAW_DELAY, [seat = play.seat, cards = sorted_hand(play.cards, state_.trump())](TableView& view) {
        view.show_play(seat, cards, Facing::up);
    });
}

void TableDisplay::show_call(Seat player_id, Card called_card, CardStatus card_status, double delay) {
    // A pair is two copies of the same card; the other two states show one.
    const Cards cards(card_status == CardStatus::pair ? 2 : 1, called_card);
    const Facing facing = card_status == CardStatus::face_down ? Facing::down : Facing::up;
    post(delay, [=](TableView& view) { view.show_play(player_id, cards, facing); });
}

void TableDisplay::clear_trick_display(double delay) {
    post(delay, &TableView::clear_trick_display);
}

void TableDisplay::update_bottom_display(std::optional<Facing> show_bottom) {
    // Until this runs, `redraw_cards` goes on drawing the previous bottom and facing.
    post(REDRAW_DELAY, [this, show_bottom](TableView&) {
        is_showing_bottom_ = show_bottom;
        shown_bottom_ = state_.bottom_cards;
        draw_bottom();
    });
}

void TableDisplay::update_hand_display() {
    post(REDRAW_DELAY, [this](TableView&) {
        // Sorting comes before the copy, so that positions on show match those in the round's hand
        // at this moment.
        sort_trump_rank_in_hand(state_.human_player.hand, state_.trump());
        shown_hand_ = state_.human_player.hand;
        draw_hand();
    });
}

Cards TableDisplay::selected_cards() const {
    Cards cards;
    // The positions are valid because `draw_hand` empties the selection whenever `shown_hand_` is
    // replaced. Selecting positions 2 and then 0 gives the third card first.
    for (const std::size_t position : selection_) cards.push_back(shown_hand_[position]);
    return cards;
}

void TableDisplay::toggle_card_selection(std::size_t position) {
    // A position past the end would later make `selected_cards` read outside the hand.
    if (position >= shown_hand_.size()) return;
    // Erasing doubles as the test: it removes 1 entry if the card was selected and 0 if not. A
    // card selected again goes to the end of the order.
    const bool was_selected = std::erase(selection_, position) > 0;
    if (!was_selected) selection_.push_back(position);
    view_.set_card_raised(position, !was_selected);
}

void TableDisplay::clear_selection() {
    for (const std::size_t position : std::exchange(selection_, {})) view_.set_card_raised(position, false);
}

void TableDisplay::redraw_cards() {
    // This clears the selection too.
    draw_hand();
    draw_bottom();
}

void TableDisplay::set_seat_label(Seat seat, std::string text, double delay) {
    post(delay, [seat, text = std::move(text)](TableView& view) { view.set_seat_label(seat, text); });
}

void TableDisplay::draw_hand() {
    // The view rebuilds the hand with every card lowered, so a selection kept here would no longer
    // match it.
    selection_.clear();
    view_.show_hand(shown_hand_);
}

void TableDisplay::draw_bottom() {
    // Tests whether a facing is set, not which one: `Facing::down` draws a card back and only an
    // empty value clears the middle.
    if (is_showing_bottom_) {
        view_.show_bottom(shown_bottom_, *is_showing_bottom_);
    } else {
        view_.clear_bottom();
    }
}

// Expects the trump-rank cards to lie together, since whatever stands between the first and the
// last of them is sorted along.
void sort_trump_rank_in_hand(Cards& hand, Trump trump) {
    const auto run_begin = std::ranges::find(hand, trump.rank, &Card::rank);
    // Without a trump-rank card the reverse search below would yield `begin()`, and the range
    // would run backwards.
    if (run_begin == hand.end()) return;
    // `base()` turns the last match into the position after it: for a run at positions 2 to 4, the
    // range is 2 up to but not including 5.
    const auto run_end = std::ranges::find(hand.rbegin(), hand.rend(), trump.rank, &Card::rank).base();
    // False sorts before true, so cards of the trump suit come first. If the run has none, the
    // suit alone decides.
    std::ranges::stable_sort(run_begin, run_end, {},
                             [&](Card card) { return std::pair(card.suit != trump.suit, card.suit); });
}

}  // namespace varnok
