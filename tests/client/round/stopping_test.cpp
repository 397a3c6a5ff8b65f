/*
 * Interrupts a round at a series of points and checks that nothing of it lives on. The fixture
 * replays one stacked round from the start up to each phase and then runs the interruption a test
 * passes in: a new game, a load that fails, a stop or the controller's destruction. Afterwards the
 * tests let the virtual clock run well past any pending pause and compare what was drawn, what can
 * be pressed and which sounds still loop.
 */
#include "tests/client/round/round_fixture.h"

namespace varnok::test {
namespace {

using namespace rules;
using testing::IsEmpty;

/// Runs one eventful round up to each of its phases in turn.
struct StoppingTest : RoundTest {
    // Each phase gets a fresh run of the steps leading to it, because the interruption ruins the
    // round for the phases after it. With 14 phases the interruption runs 14 times and the steps 1
    // + 2 + ... + 14 = 105 times, so a slow step near the top is costly.
    void in_every_phase(const std::function<void()>& interrupt) {
        // The inner lambda copies the text, as it is called after this one has returned.
        const auto says = [this](std::string text) { return [this, text] { return view->message == text; }; };
        const auto waits_for = [this](HumanTask task) {
            return [this, task] { return state().human_player.task == task; };
        };
        const auto replays = [this] {
            // On first use just two tricks are finished, so this also asks for more than the
            // history holds.
            controller->show_trick_history(3);
            time.run_for(3);
        };
        const std::pair<const char*, std::function<void()>> steps[] = {
            {"about to deal",
             [&] {
                 // The steps below depend on these cards: the 7♠ lets the person call spades, the
                 // pair of 7♦ lets seat 1 counter it, and the two red jokers let the person call
                 // again over that. Changing them can leave a later step waiting for something
                 // that never comes.
                 start(stacked_deck({.hands = {"7♠ RJ RJ", "7♦ 7♦ A♦ K♦ Q♦ J♦ 9♦"}}));
             }},
            {"dealing", [&] { wait_until([&] { return !view->calls.empty(); }); }},
            {"just called", [&] { call(Suit::spades); }},
            {"burying", [&] { sit_until(waits_for(HumanTask::bury)); }},
            {"a bot's counter-call", [&] { sit_until([&] { return state().is_anti_called; }); }},
            {"the countdown", [&] { sit_until(says(texts().ask_anti_call_message + "29")); }},
            {"burying again", [&] { call(Suit::red_joker), wait_for(HumanTask::bury); }},
            {"the called card", [&] { sit_until([&] { return view->boxes[0] == "7♠"; }); }},
            {"the person's turn", [&] { wait_for(HumanTask::play); }},
            {"between tricks", [&] { sit_until([&] { return state().trick_history.size() == 2; }); }},
            {"a replay", replays},
            {"after the last trick",
             [&] {
                 sit_until([&] { return state().hands() == Hands{} && state().trick_in_progress.empty(); });
             }},
            {"the result", [&] { sit_until([&] { return !view->popups.empty(); }); }},
            {"a replay afterwards", [&] { finish_round(), replays(); }},
        };
        for (const auto& last : steps) {
            SCOPED_TRACE(last.first);
            restart();
            // The account counts the rounds played, so a count carried over from earlier phases
            // would change the messages and the sign-in reminders.
            context.account = {};
            // Both pointers lie in the same array, so comparing them is well defined and includes
            // the last step itself.
            for (const auto* step = steps; step <= &last; ++step) step->second();
            interrupt();
        }
    }
};

TEST_F(StoppingTest, NewLeavesExactlyTheNewRound) {
    const auto play_new_round = [&] {
        start(deck_with_bot_host());
        time.run_for(0.45);  // The table has just been cleared.
        // Emptied at the same moment in each run, so what the interrupted round recorded earlier
        // is left out, while anything it still adds during the next 40 seconds shows up as a
        // difference.
        view->messages.clear(), view->plays.clear(), view->flights.clear(), view->popups.clear();
        time.run_for(40);
        return *view;
    };
    // Taken before any interruption, as the undisturbed round to compare with. The lambda returns
    // a copy, so later rounds do not alter it.
    const RecordingView expected = play_new_round();

    in_every_phase([&] {
        const RecordingView actual = play_new_round();
        EXPECT_TRUE(actual == expected);
        EXPECT_EQ(actual.messages, expected.messages);
        EXPECT_EQ(actual.plays, expected.plays);
        EXPECT_EQ(actual.flights, expected.flights);
        EXPECT_THAT(actual.popups, IsEmpty());
        EXPECT_THAT(audio.looping, IsEmpty());
    });
}

TEST_F(StoppingTest, AFailedLoadLeavesNoRound) {
    in_every_phase([&] {
        // There is nothing saved to load, yet the round under way must end all the same, and its
        // looping sounds must stop before the clock moves.
        controller->load_game();
        EXPECT_THAT(audio.looping, IsEmpty());
        // Lets the failure message be drawn before the drawings are counted.
        time.run_for(0.1);
        const int drawings = view->drawings;
        for (const Suit code : CALLING_SUITS) controller->calling_trump(code);
        controller->confirm_assign();
        controller->confirm_play();
        time.run_for(100);

        EXPECT_EQ(view->drawings, drawings);
        EXPECT_EQ(view->message, "No saved game state found.");
        EXPECT_THAT(view->calls, IsEmpty());
        // This test makes no demand on the reselect button, so it is taken out before the exact
        // comparison.
        view->enabled.erase(TableButton::reselect);
        EXPECT_THAT(view->enabled, testing::ElementsAre(TableButton::login, TableButton::help));
    });
}

TEST_F(StoppingTest, QuittingDrawsNothingMore) {
    for (const bool is_destroyed : {false, true}) {
        in_every_phase([&] {
            const int drawings = view->drawings;
            // Once the controller is destroyed the pointer is empty, so the next phase relies on
            // restart() to provide a new one before its first step.
            is_destroyed ? controller.reset() : controller->stop();
            time.run_for(100);
            EXPECT_EQ(view->drawings, drawings);
            EXPECT_THAT(audio.looping, IsEmpty());
        });
    }
}

TEST_F(RoundTest, AnErrorEndsTheRoundAndFreesTheTable) {
    // Three cards cannot be dealt to four seats, which makes the round fail from within.
    start(cards("2♠ 3♠ 4♠"));
    finish_round();
    EXPECT_TRUE(is_enabled(TableButton::login));
    EXPECT_THAT(audio.looping, IsEmpty());
}

}  // namespace
}  // namespace varnok::test
