#pragma once

#include <atomic>
#include <optional>

#include "client/round/round_controller.h"
#include "client/round/round_state.h"
#include "tests/client/round/recording_view.h"
#include "tests/support/client/test_context.h"
#include "tests/support/decks/decks.h"

namespace varnok::test {

using Labels = std::array<std::string, rules::SEAT_COUNT>;

/// A controller on virtual time, and a person in front of its view. A wait that does not end throws.
class RoundTest : public ContextTest {
protected:
    RoundTest() { restart(); }

    /// As the program's next start would: a new controller and a blank view.
    void restart();

    const RoundState& state() const { return controller->state(); }
    const Texts& texts() const { return context.texts; }
    bool is_enabled(TableButton button) const { return view->enabled.contains(button); }

    void start(rules::Cards next_deck);
    void wait_until(const ui::VirtualTime::Condition& condition);
    void wait_for(HumanTask task);
    void wait_for_message(const std::string& text);

    /// Presses the calling button as soon as it is on.
    void call(rules::Suit code);
    /// Taps exactly these cards.
    void select(const rules::Cards& cards);
    void bury(const rules::Cards& cards);
    void play(const rules::Cards& cards);
    rules::Cards bots_choice_of_bottom() const;

    /// Lets time pass until `condition` holds or the round is over. The person buries as a bot would, and
    /// leaves the tricks to auto play.
    void sit_until(const ui::VirtualTime::Condition& condition);
    void finish_round();

    rules::Cards deck;
    std::atomic<bool> is_online = true;
    std::optional<RecordingView> view;
    std::optional<RoundController> controller;
};

class SignedInRoundTest : public WithServer, public RoundTest {
protected:
    SignedInRoundTest();

    Account account = server.create_account();
};

/// Seat 1 calls ♠ with its sixth card, seat 3 is its partner, and nobody can counter-call.
rules::Cards deck_with_bot_host();

}  // namespace varnok::test
