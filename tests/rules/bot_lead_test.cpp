/*
 * Tables of opening moves: lead() gives a bot a hand and a record of which seats are void in which
 * suit, has it play to an empty trick, and returns the cards as text. The order of the tests
 * follows the order of preference, from aces down to the weakest material, with the special case
 * of a suit nobody else can follow after that. The last test asks directly which leads count as
 * strong.
 */
#include <gmock/gmock.h>

#include "rules/gamerules/rule_based_bot.h"
#include "tests/rules/notation.h"
#include "tests/support/main/log_capture.h"

namespace varnok::rules {
namespace {

std::string lead(const std::string& hand, const VoidTable& voids = {}) {
    RuleBasedBot bot(2, Suit::spades, LEAD_RANK);
    bot.hand = cards(hand);
    bot.suit_empty_players = voids;
    // An empty trick makes the bot the leader, with spades as trumps.
    return text(bot.play({}));
}

TEST(BotLead, CashesTheFirstPlainAceWithItsEscort) {
    // Every card exists twice, and the escort runs down the suit until a card could be beaten.
    // After A♥ alone, a single K♥ loses to the other ace but K♥ K♥ does not. After A♥ A♥ K♥, a
    // single Q♥ loses to the other king, but Q♥ Q♥ holds because no second pair of kings is
    // possible.
    const std::pair<std::string, std::string> cases[] = {
        {"A♥ K♥ K♥ Q♥", "A♥ K♥ K♥"},    {"A♥ K♥ Q♥ Q♥", "A♥"},
        {"A♥ A♥ Q♥ Q♥", "A♥ A♥"},       {"A♥ A♥ K♥ Q♥", "A♥ A♥ K♥"},
        {"A♥ A♥ K♥ K♥", "A♥ A♥ K♥ K♥"}, {"Q♥ Q♥ K♥ A♥ A♥", "A♥ A♥ K♥ Q♥ Q♥"},
        {"A♠ A♣ A♥ A♥ K♥ K♥", "A♣"},    {"A♥ A♥ K♥ K♥ Q♥ J♥", "A♥ A♥ K♥ K♥ Q♥"},
    };
    for (const auto& [hand, expected] : cases) EXPECT_EQ(lead(hand), expected) << hand;
}

TEST(BotLead, ThenPrefersPlainUnitsAKingTrumpUnitsAndTheWeakestMaterial) {
    // Longer runs come before higher ones, plain pairs before a king, and a king before trump
    // pairs. The four jokers are led together only if at most one card is left: with 3♥ 4♥ beside
    // them, just BJ BJ goes.
    const std::pair<std::string, std::string> cases[] = {
        {"K♥ K♥ Q♥ Q♥ 4♣ 4♣ 3♣ 3♣ 2♣ 2♣", "4♣ 4♣ 3♣ 3♣ 2♣ 2♣"},
        {"K♦ K♦ 9♣ 9♣ 10♣ 10♣", "10♣ 10♣ 9♣ 9♣"},
        {"K♥ 3♥ 3♥ 9♦ 9♣ 9♣ 9♦", "9♦ 9♦"},
        {"A♠ A♠ 9♦ K♣ K♥", "K♣"},
        {"A♠ A♠ 3♠ 3♠ 2♠ 2♠ Q♥", "3♠ 3♠ 2♠ 2♠"},
        {"BJ BJ 2♠ 2♠ 7♥ 7♥ Q♥", "7♥ 7♥"},
        {"RJ RJ BJ BJ 3♥", "BJ BJ RJ RJ"},
        {"RJ RJ BJ BJ 3♥ 4♥", "BJ BJ"},
        {"RJ RJ 3♥", "RJ RJ"},
        {"RJ RJ 3♥ 3♣", "3♥"},
    };
    for (const auto& [hand, expected] : cases) EXPECT_EQ(lead(hand), expected) << hand;
    EXPECT_THROW(lead(""), std::invalid_argument);
}

TEST(BotLead, RunsASuitInWhichEverybodyElseIsVoid) {
    // The bot sits in seat 2, so {0, 1, 3} is everybody else, while {0, 2, 3} leaves seat 1 able
    // to follow.
    const auto voids = [](Suit suit, Seats seats) {
        VoidTable table;
        table[suit] = std::move(seats);
        return table;
    };
    const test::LogCapture log(spdlog::level::debug);
    EXPECT_EQ(lead("2♥ 3♣ 9♣ 5♣", voids(Suit::clubs, {0, 1, 3})), "9♣ 5♣ 3♣");
    EXPECT_THAT(log.text(), testing::HasSubstr("debug Player 2 has suit_empty_players: "
                                               "{'♠': [], '♥': [], '♣': [0, 1, 3], '♦': []}"));
    // Two clubs are too few to run the suit; three were enough above.
    EXPECT_EQ(lead("2♥ 9♣ 5♣", voids(Suit::clubs, {0, 1, 3})), "2♥");
    EXPECT_EQ(lead("2♥ 3♣ 9♣ 5♣", voids(Suit::clubs, {0, 2, 3})), "2♥");
    EXPECT_EQ(lead("2♥ 3♣ 9♣ 5♣", voids(Suit::clubs, {0, 1})), "2♥");
    // Trumps are run only when the hand holds nothing else: with 2♥ beside three trumps, the plain
    // card is led.
    EXPECT_EQ(lead("2♠ BJ", voids(Suit::spades, {0, 1, 3})), "BJ 2♠");
    EXPECT_EQ(lead("2♠ 3♠ BJ 2♥", voids(Suit::spades, {0, 1, 3})), "2♥");
}

TEST(BotLead, JudgesWhichLeadsAreStrong) {
    const auto expect = [](Suit trump_suit, bool strong, const std::string& leads) {
        for (const Cards& each : lists(leads)) {
            EXPECT_EQ(RuleBasedBot(0, trump_suit, LEAD_RANK).lead_strong_cards(each), strong) << text(each);
        }
    };
    expect(Suit::spades, true, "K♥ K♥ | K♠ K♠ | 7♥ 7♥ | A♥ | A♠ | RJ | 3♥ 3♥ 2♥ 2♥");
    // The empty entry between the bars is a lead without cards, which must count as weak and not
    // throw.
    expect(Suit::spades, false, "Q♥ Q♥ | Q♠ Q♠ | K♥ | K♠ | | A♥ K♥");
    // With red_joker as the trump suit no spades or hearts are trumps, and a single RJ, strong
    // above, no longer counts as strong.
    expect(Suit::red_joker, true, "A♣ | BJ BJ");
    expect(Suit::red_joker, false, "RJ | 7♣");
}

}  // namespace
}  // namespace varnok::rules
