/*
 * Plays a round as a person at the table would: the helpers watch the view and the state, press
 * through the controller, and move virtual time on. A condition that is not met in wait_until ends
 * the test with the table's last message. sit_until joins these helpers into a whole round.
 */
#include "tests/client/round/round_fixture.h"

#include "rules/gamerules/bottom.h"

namespace varnok::test {

using namespace rules;

void RoundTest::restart() {
    // The controller was given the view by reference, so it has to go before view.emplace()
    // destroys the old one. The deck is read through `this` when asked for, so start() can still
    // change it.
    controller.reset();
    controller.emplace(
        context, view.emplace(),
        RoundSources{[this] { return deck; }, [this](std::stop_token) { return is_online.load(); }});
}

void RoundTest::start(Cards next_deck) {
    deck = std::move(next_deck);
    controller->start_new_game();
}

void RoundTest::wait_until(const ui::VirtualTime::Condition& condition) {
    if (!time.run_until(condition))
        throw std::runtime_error("waited in vain; the table says: " + view->message);
    time.settle();
}

void RoundTest::wait_for(HumanTask task) {
    wait_until([&] { return state().human_player.task == task; });
    time.run_for(0.2);  // For the hand to be drawn.
}

void RoundTest::wait_for_message(const std::string& text) {
    wait_until([&] { return view->message == text; });
}

void RoundTest::call(Suit code) {
    wait_until([&] { return view->calls.contains(code); });
    controller->calling_trump(code);
    time.settle();
}

void RoundTest::select(const Cards& cards) {
    controller->reselect_cards();
    for (const Card card : cards) {
        // Two equal cards need two positions: with 7♠ 7♠ the second search passes the one already
        // raised. For a card that is not in the hand, at() throws.
        std::size_t position = 0;
        while (view->hand.at(position) != card || view->raised.contains(position)) ++position;
        controller->toggle_card_selection(position);
    }
}

void RoundTest::bury(const Cards& cards) {
    select(cards);
    controller->confirm_assign();
    time.run_for(0.1);
}

void RoundTest::play(const Cards& cards) {
    select(cards);
    controller->confirm_play();
    time.settle();
}

Cards RoundTest::bots_choice_of_bottom() const {
    return discard_bottom(state().human_player.hand, state().trump()).bottom;
}

void RoundTest::sit_until(const ui::VirtualTime::Condition& condition) {
    const auto is_done = [&] { return condition() || !controller->is_round_running(); };
    const auto must_bury = [&] { return state().human_player.task == HumanTask::bury; };
    // Toggling twice would switch auto play off again, hence the check that it is not on yet.
    const auto may_go_auto = [&] { return state().game_state && !state().is_auto_play; };

    while (!is_done()) {
        if (must_bury()) {
            wait_for(HumanTask::bury);
            bury(bots_choice_of_bottom());
        } else if (may_go_auto()) {
            controller->auto_play_toggle();
        }
        wait_until([&] { return is_done() || must_bury() || may_go_auto(); });
    }
}

void RoundTest::finish_round() {
    sit_until([] { return false; });
    time.run_for(0.2);
}

SignedInRoundTest::SignedInRoundTest() {
    sign_in(account, time);
    // Requests made while signing in must not show up among those a test looks at.
    server.clear_requests();
}

Cards deck_with_bot_host() {
    return stacked_deck({.hands = {"", "7♠ A♠ K♠ Q♠ J♠ 9♠", "", "7♠"}});
}

}  // namespace varnok::test
