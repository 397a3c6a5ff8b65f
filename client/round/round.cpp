/*
 * Implements the operations that the phases and buttons share on a round, and fills in the real
 * deck and connectivity probe where none were supplied. Each operation changes the state directly
 * and lets the display follow, mostly through posted callbacks that hold copies of their values.
 * Code that reads the state therefore sees a change before the view shows it.
 */
#include "client/round/round.h"

#include <algorithm>

#include "client/state/connectivity.h"
#include "rules/gamerules/random.h"

namespace varnok {
namespace {

rules::Cards shuffled_deck() {
    std::random_device entropy;
    std::seed_seq seed{entropy(), entropy(), entropy(), entropy()};
    rules::Cards deck = rules::create_deck();
    std::ranges::shuffle(deck, rules::Random(seed));
    return deck;
}

RoundSources completed(RoundSources sources, const Endpoint& probe) {
    if (!sources.shuffled_deck) sources.shuffled_deck = shuffled_deck;
    if (!sources.is_connected) {
        // The endpoint is captured by value because this function outlives the call that builds
        // it.
        sources.is_connected = [probe](std::stop_token stop) { return is_connected(probe, stop); };
    }
    return sources;
}

}  // namespace

// The display is given the round's own `state`, which is declared before it and so already exists
// here.
Round::Round(Context& context, TableView& view, RoundSources sources)
    : context(context),
      sources(completed(std::move(sources), context.deployment.probe)),
      display(view, state, context.texts) {}

void Round::offer_call(rules::Suit code, bool is_offered) {
    state.calls_on_offer[code] = is_offered;
    display.post(0, [=](TableView& view) { view.set_calling_button_enabled(code, is_offered); });
}

void Round::withdraw_calls() {
    for (const rules::Suit code : rules::CALLING_SUITS) offer_call(code, false);
}

void Round::appoint_host(rules::Seat seat, rules::Suit suit) {
    // The state is set before the mark is drawn, because the display works from that state.
    state.is_called = true;
    state.host_player = seat;
    state.called_suit = state.trump_suit = suit;
    display.show_host_mark();
    withdraw_calls();
}

void Round::set_auto_play(bool is_on) {
    state.is_auto_play = is_on;
    display.post(0, [=](TableView& view) { view.set_auto_caption(is_on); });
    // History is enabled only while auto play is off.
    display.set_enabled(TableButton::history, !is_on);
}

void Round::show_warning(std::string title, std::string message, bool disable_button) {
    display.post_lasting(REDRAW_DELAY,
                         [=](TableView& view) { view.open_warning_popup(title, message, disable_button); });
}

}  // namespace varnok
