/*
 * Plays tricks through the controller and checks them from outside: refusals, flushes, auto-play,
 * labels, partner discovery, voids and the history replay. The fixture's helpers bring the person
 * to a known turn, either as host with chosen cards or in a round hosted by a bot. A seeded test
 * plays many whole rounds instead and has each one audited from its recorded tricks. Most checks
 * depend on exact virtual times, since the round wakes up, draws and moves on after short delays.
 */
#include "client/round/checks/play_check.h"
#include "client/round/phases/replay.h"
#include "rules/gamerules/card_list.h"
#include "tests/client/round/round_fixture.h"
#include "tests/support/main/log_capture.h"

namespace varnok::test {
namespace {

using namespace rules;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct TricksTest : RoundTest {
    /// The person is the host, with ♠ trump, and is about to lead.
    void reach_own_lead(const std::string& hand, Stack stack) {
        // The leading space separates these eight cards from the hand they are appended to. They
        // are buried again below, so the person leads with the 7♠, the given hand and whatever the
        // deck fills in.
        const std::string to_bury = " 2♣ 2♣ 3♣ 3♣ 4♣ 4♣ 6♣ 6♣";
        stack.hands[0] = "7♠ " + hand + to_bury;
        start(stacked_deck(stack));
        call(Suit::spades);
        wait_for(HumanTask::bury);
        bury(cards(to_bury));
        wait_for(HumanTask::play);
    }

    void reach_own_turn_after(std::size_t tricks) {
        start(deck_with_bot_host());
        sit_until([&] { return state().trick_history.size() == tricks; });
        // Switches auto-play off, so that the next turn waits for the person instead of being
        // played for him.
        controller->auto_play_toggle();
        wait_for(HumanTask::play);
    }

    // Audits a finished round from its history alone. The hands are empty by now, so they are
    // first rebuilt from the cards played and then emptied again trick by trick.
    void expect_sound_round(const std::string& log) {
        Hands hands;
        for (const Trick& trick : state().trick_history) {
            for (const auto& [seat, played] : trick) hands[seat] = concat({hands[seat], played});
        }
        // The played cards and the bottom must make up exactly one full deck, so a lost, doubled
        // or swapped card fails here.
        EXPECT_TRUE(
            std::ranges::is_permutation(concat({flatten(hands), state().bottom_cards}), create_deck()));
        EXPECT_THAT(state().teams.defense_team, Contains(*state().host_player));

        // The host leads the first trick and each winner leads the next, so this must be updated
        // after a trick is checked, never before.
        Seat leader = *state().host_player;
        for (const Trick& trick : state().trick_history) {
            EXPECT_EQ(trick[0].seat, leader);
            for (const auto& [seat, played] : trick) {
                if (seat != leader) {
                    EXPECT_EQ(check_follow(played, hands[seat], leader, trick[0].cards, state().trump()),
                              std::nullopt)
                        << text(played) << " on " << text(trick[0].cards) << " from " << text(hands[seat]);
                }
                // Must come after the check, which judges a follow by the hand as it was before
                // the cards left it.
                remove_cards(hands[seat], played);
            }
            leader = get_winner(trick, state().trump());
        }

        const int bottom = count_points(state().bottom_cards);
        int points = bottom;
        // After the loop the leader is the winner of the last trick. If he is an attacker, the
        // bottom's points are doubled once for each card that was led: 10 points under a pair give
        // 10 << 2 = 40. Otherwise they count for nobody.
        std::int64_t total =
            state().is_attacker(leader) ? bottom << state().trick_history.back()[0].cards.size() : 0;
        for (Seat seat = 0; seat < SEAT_COUNT; ++seat) {
            points += state().player(seat).score;
            if (state().is_attacker(seat)) total += state().player(seat).score;
        }
        // Here the bottom counts at its plain value, whoever won it, so the sum is the same in
        // each round.
        EXPECT_EQ(points, 200);
        EXPECT_EQ(view->score, total);
        EXPECT_THAT(view->popups,
                    Contains((total >= 80) == state().is_attacker(HUMAN_SEAT) ? "won" : "lost"));
        EXPECT_EQ(view->bottom, text(state().bottom_cards));
        EXPECT_THAT(log, testing::Not(testing::ContainsRegex("Error: Player|Abnormal")));
    }
};

TEST_F(TricksTest, SeededRoundsKeepEveryCardAndPointAndBotsFollowByThePersonsRules) {
    int scored = 0;
    // Stops at the first failing seed, so the trace names it and later rounds do not bury it.
    for (unsigned seed = 0; seed < 200 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        const LogCapture log(spdlog::level::warn);
        restart();
        start(seeded_deck(seed));

        // In every other round the person presses whatever calling button comes on.
        const auto may_call = [&] { return seed % 2 && !view->calls.empty(); };
        // With an even seed the condition is never true and the body is skipped. With an odd one
        // the person calls, then waits for the next offer, such as a counter-call, until none
        // comes.
        for (sit_until(may_call); may_call(); sit_until(may_call)) call(*view->calls.begin());
        finish_round();

        // A round can also end before play. That is accepted for these two reasons alone, and such
        // rounds are not counted as played.
        if (!state().is_game_over) {
            EXPECT_THAT(view->message, testing::AnyOf(texts().baguo_message, texts().no_call_message));
            continue;
        }
        ++scored;
        expect_sound_round(log.text());
        EXPECT_TRUE(is_playable(*state().game_state));
    }
    // Keeps the test from passing on rounds that were mostly abandoned: more than 150 of the 200
    // must reach the audit.
    EXPECT_GT(scored, 150);
    EXPECT_EQ(context.account.num_rounds_played, scored);
}

TEST_F(TricksTest, PlayRefusesWithoutChangingAnythingAndHandsOverWhatItChecked) {
    // The other 7♠ goes to seat 2, so the person is not playing alone.
    reach_own_lead("A♥ A♥ K♥ K♥ A♦", {.hands = {"", "", "7♠"}});
    EXPECT_EQ(view->message, texts().play_message_0);
    play({});
    EXPECT_EQ(view->message, texts().play_message_1);
    play(cards("A♥ A♦"));
    EXPECT_EQ(view->message, texts().play_message_2);
    // A refusal leaves the two selected cards raised.
    EXPECT_EQ(view->raised.size(), 2u);

    // A rebuilt hand has nothing selected, visibly or not.
    controller->redraw_cards();
    controller->confirm_play();
    time.settle();
    EXPECT_EQ(view->message, texts().play_message_1);

    select(cards("K♥ A♥ K♥ A♥"));
    controller->confirm_play();
    // The play was checked when it was confirmed, so a card selected afterwards must not join it:
    // four cards leave the hand of 25, and 21 remain.
    select(cards("A♦"));  // Before the round has woken up.
    controller->confirm_play();
    time.run_for(0.1);
    EXPECT_EQ(view->boxes[0], "A♥ A♥ K♥ K♥");
    EXPECT_EQ(view->hand.size(), 21u);
    EXPECT_EQ(audio.events.back(), "play tractor");

    // Out of turn, neither taps nor Play count.
    time.run_for(1);
    play(cards("A♦"));
    EXPECT_THAT(view->raised, IsEmpty());
    EXPECT_EQ(view->message, "");
}

TEST_F(TricksTest, AFlushStandsOrIsCutDownToTheUnitThatCanBeBeaten) {
    // Each opponent holds three hearts and so must follow suit. The person has both aces, so
    // neither his pair nor the K♥ can be beaten and the first flush stands. In diamonds seat 1's
    // pair of kings beats the pair of threes.
    reach_own_lead("A♥ A♥ K♥ A♦ A♦ 3♦ 3♦", {.hands = {"", "Q♥ J♥ 9♥ K♦ K♦", "7♠ Q♥ J♥ 9♥", "10♥ 8♥ 6♥"}});
    play(cards("K♥ A♥ A♥"));
    EXPECT_EQ(view->message, texts().flush_message_S);
    time.run_for(0.4);
    EXPECT_EQ(view->boxes[0], "A♥ A♥ K♥");
    EXPECT_EQ(audio.events.back(), "play flush");

    wait_for(HumanTask::play);
    play(cards("A♦ A♦ 3♦ 3♦"));
    EXPECT_EQ(view->message, texts().flush_message_2);
    time.run_for(0.4);
    EXPECT_EQ(view->boxes[0], "3♦ 3♦");
    // The unbeatable part of the refused flush goes back to the hand.
    EXPECT_TRUE(holds_all(view->hand, cards("A♦ A♦")));

    wait_for(HumanTask::play);
    // The bot's choice gives a legal play here, and the box must show it uncut, so the forced play
    // has no effect on the next turn.
    const Cards next = RuleBasedBot(state().human_player).play(state().trick_in_progress);
    play(next);
    time.run_for(0.4);
    EXPECT_EQ(view->boxes[0], text(sorted_hand(next, SPADES)));
}

TEST_F(TricksTest, AFollowIsRefusedWithTheReason) {
    // The host's only strong lead is the pair of aces.
    const std::string host = "7♠ 2♠ 3♠ 4♠ 5♠ 6♠ 8♠ 9♠ 10♠ J♠ Q♠ A♥ A♥ 2♣ 3♣ 4♣ 5♣ 6♣ 8♣ 9♣ 10♣ J♣ Q♣ 2♦ 3♦";
    start(stacked_deck({.hands = {"9♥ 9♥ 4♥ K♠ K♠", host, "7♠"}, .bottom = "4♦ 5♦ 6♦ 8♦ 9♦ 10♦ J♦ Q♦"}));
    wait_for(HumanTask::play);
    ASSERT_EQ(view->boxes[1], "A♥ A♥");

    // The lead is a pair of hearts. A lone 9♥ has the wrong number of cards, 9♥ 4♥ breaks up a
    // pair that could follow, and K♠ K♠ leaves the suit while hearts are held.
    for (const auto& [selected, refusal] : {std::pair{"9♥", texts().play_message_3},
                                            {"9♥ 4♥", texts().play_message_4},
                                            {"K♠ K♠", texts().play_message_5}}) {
        play(cards(selected));
        EXPECT_EQ(view->message, refusal);
        EXPECT_TRUE(is_enabled(TableButton::play));
    }
    play(cards("9♥ 9♥"));
    EXPECT_FALSE(is_enabled(TableButton::play));
}

TEST_F(TricksTest, AfterAMinuteAutoPlayTakesOverUntilItIsSwitchedOff) {
    reach_own_turn_after(1);
    // Brackets the takeover within a tenth of a second: not at 59.7 seconds, but at 59.8.
    time.run_for(59.7);
    EXPECT_FALSE(view->is_auto_play);
    time.run_for(0.1);
    EXPECT_EQ(view->message, texts().play_message_6);
    EXPECT_TRUE(view->is_auto_play);
    EXPECT_FALSE(is_enabled(TableButton::history));

    time.run_for(20);
    EXPECT_GE(state().trick_history.size(), 5u);
    // The takeover is a normal auto-play, so the usual button hands the turn back to the person.
    controller->auto_play_toggle();
    wait_for_message(texts().play_message_0);
    EXPECT_FALSE(view->is_auto_play);
    EXPECT_TRUE(is_enabled(TableButton::history));
}

TEST_F(TricksTest, LabelsShowPointsUntilThePartnerIsRevealedInEitherLanguage) {
    start(deck_with_bot_host());
    sit_until([&] { return !state().trick_history.empty(); });
    ASSERT_FALSE(state().is_partner_revealed);
    const auto points = [&](Seat seat) { return std::to_string(state().player(seat).score); };
    // Until the partner is known, the other seats show their own points and no total is given, as
    // nobody can tell yet whose points count.
    EXPECT_EQ(view->labels, (Labels{points(0), texts().player_host_text, points(2), points(3)}));
    EXPECT_EQ(view->score, std::nullopt);

    sit_until([&] { return view->message == texts().partner_revealed_message; });
    EXPECT_TRUE(contains(state().trick_in_progress.back().cards, card("7♠")));
    // Points are credited when the trick ends, so the labels and the total are compared after
    // that. Seats 0 and 2 are now known attackers, and their points move from the labels into the
    // total.
    sit_until([&] { return state().trick_in_progress.empty(); });
    EXPECT_EQ(view->labels, (Labels{"", texts().player_host_text, "", texts().player_partner_text_1}));
    EXPECT_EQ(view->score, state().player(0).score + state().player(2).score);

    use_language(Language::CHN);
    controller->relabel_seats();
    time.settle();
    // The expression is the same as before, but texts() now yields the Chinese wording.
    EXPECT_EQ(view->labels, (Labels{"", texts().player_host_text, "", texts().player_partner_text_1}));
}

TEST_F(TricksTest, APersonPlayingAloneIsRevealedByHisSecondSeven) {
    // With the 7♠ the helper adds, the person holds both. The first one played must not give that
    // away, because the table cannot know where the other is.
    reach_own_lead("7♠ RJ RJ BJ BJ", {});
    play(cards("7♠"));
    wait_for(HumanTask::play);
    EXPECT_FALSE(state().is_partner_revealed);
    play(cards("7♠"));
    EXPECT_EQ(view->message, texts().partner_revealed_message);
}

TEST_F(TricksTest, ASeatThatLeavesAPlainSuitIsRememberedAsVoid) {
    // Seat 2's hand is a full 25 cards, 13 spades and 12 diamonds, so it cannot follow a heart.
    // Seats 1 and 3 hold one each and stay out of the table, whose second entry is hearts.
    reach_own_lead("A♥", {.hands = {"", "2♥",
                                    "7♠ 2♠ 3♠ 4♠ 5♠ 6♠ 8♠ 9♠ 10♠ J♠ Q♠ K♠ A♠ "
                                    "2♦ 3♦ 4♦ 5♦ 6♦ 8♦ 9♦ 10♦ J♦ Q♦ K♦ A♦",
                                    "3♥"}});
    play(cards("A♥"));
    wait_until([&] { return !state().trick_history.empty(); });
    EXPECT_EQ(state().suit_empty_players, (VoidTable{{Seats{}, {2}, {}, {}}}));
}

TEST_F(TricksTest, HistoryReplaysTheChosenTricksAndThenTheOneUnderWay) {
    EXPECT_THAT(controller->history_choices(), IsEmpty());
    EXPECT_THAT(num_tricks_list(4), ElementsAre(1, 4));
    reach_own_turn_after(5);
    EXPECT_THAT(controller->history_choices(), ElementsAre(1, 4, 5));
    // The setting limits the choices even though five tricks are finished.
    context.game.NUM_TRICKS_TO_SHOW = 2;
    EXPECT_THAT(controller->history_choices(), ElementsAre(1, 2));

    const auto expect_replay = [&] {
        // The recorded plays are emptied first, so this has to run straight after a replay is
        // requested. It expects the last two finished tricks and then the cards already on the
        // table, in the order they were played.
        view->plays.clear();
        wait_for_message(texts().complete_trick_history_message);
        std::vector<Play> expected;
        const auto& history = state().trick_history;
        for (const Trick& trick : {history.end()[-2], history.back(), state().trick_in_progress}) {
            for (const Play& each : trick) expected.push_back({each.seat, sorted_hand(each.cards, SPADES)});
        }
        EXPECT_EQ(view->plays, expected);
    };

    // At the person's own turn.
    const Picture before = *view;
    // The picture was taken before this selection, so the table restored after the replay is
    // compared with one where nothing was selected.
    select(first(1, view->hand));
    controller->show_trick_history(2);
    expect_replay();
    time.run_for(5.1);
    EXPECT_TRUE(*view == before);

    // Before a bot's.
    play(RuleBasedBot(state().human_player).play(state().trick_in_progress));
    controller->auto_play_toggle();
    sit_until([&] { return state().trick_in_progress.size() == 1 && state().current_player != 3; });
    time.run_for(0.5);
    controller->show_trick_history(2);
    expect_replay();

    // After the round, where a second request replaces the first.
    finish_round();
    controller->show_trick_history(10);
    time.run_for(2.5);
    controller->show_trick_history(2);
    expect_replay();
    time.run_for(60);
    EXPECT_EQ(view->boxes, Labels{});
    // Two tricks of four plays make 8. Anything left of the ten-trick request would have added to
    // them during the minute.
    EXPECT_EQ(view->plays.size(), 8u);
}

}  // namespace
}  // namespace varnok::test
