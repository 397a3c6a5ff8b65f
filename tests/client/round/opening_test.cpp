// From the deal to the first trick: calls, the bottom and counter-calls.

#include "rules/gamerules/card_list.h"
#include "tests/client/round/round_fixture.h"

namespace varnok::test {
namespace {

using namespace rules;
using enum Suit;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// One more card makes the eight that a burial needs. The leading space lets the text be appended
// to other cards.
const std::string SEVEN_CLUBS = " 2♣ 2♣ 3♣ 3♣ 4♣ 4♣ 6♣";

struct OpeningTest : RoundTest {
    void reach_first_trick() {
        wait_until([&] { return state().game_state.has_value(); });
    }

    // Leaves out the flights of single cards in the deal, so that only the moves of the bottom
    // remain, in order.
    std::vector<std::string> bottom_flights() const {
        std::vector<std::string> flights = view->flights;
        std::erase_if(flights, [](const std::string& flight) { return flight.starts_with("card"); });
        return flights;
    }
};

TEST_F(OpeningTest, ABotCallsWithSixOfASuitAndTheRoundKeepsItsPace) {
    start(deck_with_bot_host());
    wait_for_message("Player 1 called the card and is the host of this round.");
    // The call comes 6.7 seconds in, after 21 steps of the deal at 0.3 seconds each.
    EXPECT_NEAR(time.elapsed(), 0.3 + 21 * 0.3 + 0.1, 1e-6);
    EXPECT_THAT(view->calls, IsEmpty());
    EXPECT_THAT(view->enabled, IsEmpty());
    EXPECT_THAT(audio.looping, Contains("deal"));

    wait_for_message("The rest of the cards are dealt.");
    // Without a call all 100 cards fly one by one. Here only 24 have flown when this message
    // comes, 0.3 + 24 * 0.3 + 2 = 9.5 seconds in.
    EXPECT_NEAR(time.elapsed(), 0.3 + 24 * 0.3 + 2, 1e-6);
    EXPECT_EQ(view->flights.size(), 24u);
    EXPECT_EQ(view->boxes[1], "?");
    EXPECT_EQ(view->called_icon, std::nullopt) << "the called suit is still secret";

    reach_first_trick();
    // Counted on from the 9.5 seconds above, this makes 16 seconds from the start to the first
    // trick.
    EXPECT_NEAR(time.elapsed(), 9.5 + 1 + 2.5 + 3, 1e-6);
    EXPECT_THAT(view->messages, Contains(texts().reveal_called_card_message + texts().suit_name("♠") + " ."));
    EXPECT_THAT(bottom_flights(), ElementsAre("bottom to 1", "bottom from 1"));
    EXPECT_EQ(state().teams, (Teams{{1, 3}, {0, 2}}));
    EXPECT_EQ(state().trick_in_progress.at(0).seat, 1);
    EXPECT_EQ(view->labels, (Labels{"", texts().player_host_text, "", ""}));
    EXPECT_EQ(view->called_icon, spades);
    EXPECT_EQ(view->trump_icon, spades);
    EXPECT_EQ(view->bottom, "?");
    using enum TableButton;
    EXPECT_THAT(view->enabled, ElementsAre(history, login, help, reselect, TableButton::play, auto_play));
    EXPECT_THAT(audio.looping, IsEmpty());
}

TEST_F(OpeningTest, ThePersonMayCallOnlyASingleSevenThatIsOnOffer) {
    use_language(Language::CHN);
    is_online = false;
    start(stacked_deck({.hands = {"7♥ RJ 7♥ 7♦ 7♣"}}));
    wait_for_message("离线模式下无法享用一些功能。");
    // The hand is dealt in the order written. After two cards the 7♥ is single and on offer; after
    // four its twin has come, which withdraws hearts and leaves the 7♦.
    wait_until([&] { return view->hand.size() == 2; });
    EXPECT_THAT(view->calls, ElementsAre(hearts));
    wait_until([&] { return view->hand.size() == 4; });
    EXPECT_THAT(view->calls, ElementsAre(diamonds));

    // All three must be refused: the hearts are a pair by now, the 7♣ has not been dealt yet and a
    // joker is no seven.
    for (const Suit code : {hearts, clubs, red_joker}) controller->calling_trump(code);
    EXPECT_FALSE(state().is_called);

    call(diamonds);
    EXPECT_EQ(view->message, "你亮了 " + texts().suit_name("♦") + "，是本轮的庄家。");
    // The deal speeds up once there is a host, from 0.3 seconds a card to 0.1.
    EXPECT_EQ(state().deal_wait_time, 0.1);
    wait_for(HumanTask::bury);
    EXPECT_THAT(view->calls, IsEmpty());
    EXPECT_EQ(view->called_icon, diamonds);
    EXPECT_EQ(view->boxes[0], "?");
    EXPECT_EQ(view->bottom, "");
    // His own 25 cards and the 8 of the bottom.
    EXPECT_EQ(view->hand.size(), 33u);
    EXPECT_THAT(text(view->hand), testing::HasSubstr("7♦ 7♥ 7♥ 7♣"));
    EXPECT_EQ(view->message, "你选了 0 张牌，点击“确定”按钮将其放到底牌。");
}

TEST_F(OpeningTest, WithoutACallTheFirstSeatWithASingleSevenIsAssigned) {
    // Seats 1 and 2 hold their sevens in pairs, so no bot can call, and the person stays silent.
    // That leaves seat 0 as the only one with single sevens.
    start(stacked_deck({.hands = {"7♣ 7♥", "7♠ 7♠", "7♦ 7♦"}, .bottom = "7♣ 7♥"}));
    wait_for_message("You are assigned as the host of this round.");
    EXPECT_EQ(state().called_suit, hearts);
    EXPECT_EQ(view->flights.size(), 100u);

    // These twenty hearts leave only the kings and aces to the others. With them seat 2 has at
    // most five hearts, too few for a bot to call its 7♥ by itself, and so it has to be assigned.
    const std::string most_hearts = " 2♥ 2♥ 3♥ 3♥ 4♥ 4♥ 5♥ 5♥ 6♥ 6♥ 8♥ 8♥ 9♥ 9♥ 10♥ 10♥ J♥ J♥ Q♥ Q♥";
    start(stacked_deck({.hands = {"7♣ 7♣" + most_hearts, "7♠ 7♠", "7♥", "7♦ 7♦"}, .bottom = "7♥"}));
    wait_for_message("Player 2 is assigned as the host of this round.");
}

TEST_F(OpeningTest, TheRoundStopsWhenNobodyCanBeHost) {
    // The two 7♥ lie in the bottom and the other sevens are dealt in pairs, so there is no single
    // seven to make a host.
    start(stacked_deck({.hands = {"7♣ 7♣", "7♠ 7♠", "7♦ 7♦"}, .bottom = "7♥ 7♥"}));
    finish_round();
    EXPECT_EQ(view->message, texts().no_call_message);
    EXPECT_THAT(view->enabled, ElementsAre(TableButton::login, TableButton::help, TableButton::reselect));
    EXPECT_THAT(audio.looping, IsEmpty());
    EXPECT_FALSE(state().is_game_over);
}

TEST_F(OpeningTest, AssignRefusesUntilItGetsEightCardsThatLeaveTheHostHisSeven) {
    start(stacked_deck({.hands = {"7♠ 9♣" + SEVEN_CLUBS, "", "7♠"}}));
    call(spades);
    wait_for(HumanTask::bury);

    bury(cards(SEVEN_CLUBS));
    time.run_for(3);
    EXPECT_EQ(view->message, texts().assign_message) << "a refusal stays until the selection changes";
    select(cards(SEVEN_CLUBS));
    wait_for_message("You've selected 7 cards, click the 'Assign' button to put them to the bottom.");
    bury(cards("7♠" + SEVEN_CLUBS));
    EXPECT_EQ(view->message, "The host cannot assign the only called card to bottom.");

    select(cards("9♣" + SEVEN_CLUBS));
    controller->confirm_assign();
    // The first confirmation already counts, though the round has yet to act on it; this later
    // selection must not replace it.
    select(cards("7♠"));  // Before the round has woken up.
    controller->confirm_assign();
    reach_first_trick();
    EXPECT_EQ(state().bottom_cards, cards("9♣" + SEVEN_CLUBS));
    // Of the 33 cards in hand after picking up the bottom, 8 are buried.
    EXPECT_EQ(view->hand.size(), 25u);
    EXPECT_FALSE(is_enabled(TableButton::assign));
    EXPECT_EQ(state().teams.defense_team, (Seats{0, 2}));
}

TEST_F(OpeningTest, ABaguoWithoutCounterCallEndsTheRoundUnscored) {
    // The bottom brings the person the twin of the 7♠ that he calls. He may therefore bury one of
    // the two, but not both.
    start(stacked_deck({.hands = {"7♠" + SEVEN_CLUBS}, .bottom = "7♠"}));
    call(spades);
    wait_for(HumanTask::bury);
    bury(cards("7♠ 7♠ 2♣ 2♣ 3♣ 3♣ 4♣ 4♣"));
    EXPECT_EQ(view->message, "Cannot assign both called cards to bottom.");
    bury(cards("7♠" + SEVEN_CLUBS));
    finish_round();

    EXPECT_EQ(view->message, texts().baguo_message);
    EXPECT_EQ(view->boxes[0], "7♠ 7♠");
    EXPECT_EQ(audio.events.back(), "play lost");
    EXPECT_TRUE(is_enabled(TableButton::login));
    // A round that ends this way leaves no trace in the account, neither in the count nor in the
    // records.
    EXPECT_EQ(context.account.num_rounds_played, 0);
    EXPECT_EQ(context.account.player_records, PlayerRecords{});
}

TEST_F(OpeningTest, ABotHostDeclaresBaguoBelowFifteenTrumps) {
    const std::string fourteen_trumps = "7♠ A♠ K♠ Q♠ J♠ 10♠ 9♠ 8♠ 6♠ 5♠ 4♠ 3♠ 2♠ ";  // And one in the bottom.
    const std::string plain = " 2♥ 3♥ 4♥ 5♥ 6♥ 8♥ 9♥ 10♥ J♥ Q♥ K♥";
    const std::string bottom = "7♠" + SEVEN_CLUBS;

    // Seat 1's 25 cards are all spelled out, so no trump can join them by chance. With the A♥ the
    // host has 13 trumps in hand and one from the bottom, 14 in all.
    start(stacked_deck({.hands = {"", fourteen_trumps + "A♥" + plain}, .bottom = bottom}));
    finish_round();
    EXPECT_EQ(view->message, texts().baguo_message);

    // The A♠ in place of the A♥ makes the fifteenth trump, and the round is played to its end.
    // Both 7♠ come to seat 1, so it plays alone.
    start(stacked_deck({.hands = {"", fourteen_trumps + "A♠" + plain}, .bottom = bottom}));
    finish_round();
    EXPECT_TRUE(state().is_game_over);
    EXPECT_EQ(state().teams.defense_team, Seats{1});
}

TEST_F(OpeningTest, CounterCallsGoRoundFromTheHostAndMustGrowStronger) {
    // In seat order the person would come first, and his ♣ would stand until the others beat it.
    start(stacked_deck(
        {.hands = {"7♣ 7♣ 7♠", "7♠ A♠ K♠ Q♠ J♠ 9♠ RJ RJ 7♦", "7♥ 7♥ A♥ K♥ Q♥ J♥ 9♥", "BJ BJ 7♦"}}));
    // The turn passes from the host at seat 1 to seats 2, 3 and 0. Seat 2 calls ♥ before the
    // person is reached, and since his ♣ pair is not stronger, he is never asked.
    reach_first_trick();

    // Seat 3 has too few trumps for its jokers; the host answers in the second lap.
    EXPECT_THAT(view->messages,
                IsSupersetOf({"Player 2 anti-called trump suit: ♥", "Player 1 anti-called trump suit: RJ"}));
    EXPECT_THAT(view->messages, testing::Not(Contains(testing::StartsWith(texts().ask_anti_call_message))));
    // Each counter-call hands the bottom to the caller, who buries anew before the next seat may
    // call: first the host, then seat 2, then the host again.
    EXPECT_THAT(bottom_flights(), ElementsAre("bottom to 1", "bottom from 1", "bottom to 2", "bottom from 2",
                                              "bottom to 1", "bottom from 1"));
    EXPECT_EQ(std::ranges::count(view->messages, texts().wait_anti_call_message), 2)
        << "none after the red jokers";
    EXPECT_EQ(view->trump_icon, red_joker);
    EXPECT_EQ(view->called_icon, spades);
    // The called card stays the 7♠ whatever becomes trump, so its other holder, seat 0, is still
    // the partner.
    EXPECT_EQ(state().teams.defense_team, (Seats{0, 1}));
}

TEST_F(OpeningTest, ThePersonCounterCallsInTheLastSecondOrLosesTheChance) {
    const Cards stack = stacked_deck({.hands = {"BJ BJ 7♦ 7♦ 7♠" + SEVEN_CLUBS, "7♠ A♠ K♠ Q♠ J♠ 9♠"}});
    start(stack);
    wait_for_message(texts().ask_anti_call_message + "30");
    EXPECT_THAT(view->calls, ElementsAre(diamonds, black_joker));
    // The countdown starts at 30, so the chance has just gone. The call that follows is ignored,
    // and spades stay trump.
    time.run_for(30);
    EXPECT_THAT(view->calls, IsEmpty());
    controller->calling_trump(diamonds);
    reach_first_trick();
    EXPECT_EQ(state().trump_suit, spades);

    start(stack);
    // The same deal again, now with one second left, which is still in time.
    wait_for_message(texts().ask_anti_call_message + "1");
    call(black_joker);
    // One counter-call uses up the turn; this second one must change neither the message nor the
    // trump.
    controller->calling_trump(diamonds);
    EXPECT_EQ(view->message, "Player 0 anti_called trump suit: " + texts().suit_name("BJ"));
    EXPECT_EQ(view->boxes[0], "BJ BJ");
    EXPECT_EQ(view->trump_icon, black_joker);

    // Only the host has to keep the called card. Without its twin he plays alone.
    wait_for(HumanTask::bury);
    bury(cards("7♠" + SEVEN_CLUBS));
    reach_first_trick();
    EXPECT_EQ(state().trump_suit, black_joker);
    EXPECT_EQ(state().teams.defense_team, Seats{1});
    EXPECT_FALSE(state().is_partner_revealed);
}

TEST_F(OpeningTest, TheHostIsOfferedOnlyThePairsThatHeHasKept) {
    start(stacked_deck({.hands = {"7♠ 7♠ 7♥ 7♥ RJ RJ 9♣" + SEVEN_CLUBS, "7♦ 7♦ A♦ K♦ Q♦ J♦ 9♦"}}));
    // The second card of the hand is the twin of the first 7♠, so spades can be called only while
    // the first is still single.
    call(spades);
    wait_for(HumanTask::bury);
    // Burying one 7♥ breaks that pair, so hearts are missing from the offer below, while the pairs
    // of 7♠ and red jokers remain.
    bury(cards("7♥" + SEVEN_CLUBS));
    wait_for_message(texts().ask_anti_call_message + "30");
    EXPECT_THAT(view->calls, ElementsAre(spades, red_joker));

    // The called suit's pair gives away that he has no partner.
    call(spades);
    sit_until([&] { return view->message == "Host plays 1-v-3."; });
    // Labelling the seats afresh must keep the sign that the host plays alone, which is checked
    // after the first trick.
    controller->relabel_seats();
    sit_until([&] { return !state().trick_history.empty(); });
    EXPECT_EQ(view->labels, (Labels{texts().player_partner_text_2, "", "", ""}));
}

TEST_F(OpeningTest, ACounterCallKeepsABaguoRoundAlive) {
    start(stacked_deck({.hands = {"7♠ 7♠ RJ RJ" + SEVEN_CLUBS, "7♦ 7♦ A♦ K♦ Q♦ J♦ 9♦"}}));
    call(spades);
    wait_for(HumanTask::bury);
    // With one 7♠ buried and so few trumps, this round would end as baguo if nobody made a
    // counter-call.
    bury(cards("7♠" + SEVEN_CLUBS));

    call(red_joker);
    wait_for(HumanTask::bury);
    // Seat 1 has taken the buried 7♠ with the bottom, so the person is down to one. The count of
    // eight is right, which leaves the called card as the reason for the refusal.
    bury(concat({cards("7♠"), last(7, view->hand)}));
    EXPECT_EQ(view->message, "The host cannot assign the only called card to bottom.");
    finish_round();
    EXPECT_TRUE(state().is_game_over);
    EXPECT_EQ(state().teams.defense_team, (Seats{0, 1})) << "seat 1 has picked up the buried 7";
}

}  // namespace
}  // namespace varnok::test
