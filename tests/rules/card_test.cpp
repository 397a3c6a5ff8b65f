/*
 * Pins the card model that the game rules build on: what the deck holds, how strength numbers
 * order it, and how lists are sorted, filtered, compared and printed. Cards enter as short strings
 * through the notation helpers and mostly leave through text(), so an expectation shows order as
 * well as content. The strength numbers matter most, since sorting follows them and equal numbers
 * keep their input order.
 */
#include <gtest/gtest.h>

#include "rules/gamerules/card_list.h"
#include "rules/gamerules/format.h"
#include "tests/rules/notation.h"

namespace varnok::rules {
namespace {

std::vector<int> values(const std::string& words, Trump trump) {
    std::vector<int> result;
    for (const Card each : cards(words)) result.push_back(card_value(each, trump));
    return result;
}

TEST(Deck, HoldsEveryCardTwiceInAFixedOrder) {
    const Cards deck = create_deck();
    ASSERT_EQ(deck.size(), 108U);
    // 54 different cards, each found twice, account for the 108.
    for (const Card each : deck) EXPECT_EQ(std::ranges::count(deck, each), 2);
    // A suit fills 26 places, 13 ranks times two, so index 24 straddles the border between spades
    // and hearts. The copies lie side by side here, whereas the jokers at the end alternate.
    EXPECT_EQ(text(CardSpan(deck).subspan(24, 5)), "A♠ A♠ 2♥ 2♥ 3♥");
    EXPECT_EQ(text(last(5, deck)), "A♦ BJ RJ BJ RJ");
    // Each suit holds 5 + 10 + 10 points in its five, ten and king, so 25 * 4 suits * 2 copies =
    // 200.
    EXPECT_EQ(count_points(deck), 200);
}

TEST(Card, ParsesOnlyWhatTheDeckHolds) {
    for (const Card each : create_deck())
        EXPECT_EQ(parse_card(to_string(each.rank), to_string(each.suit)), each);
    // A joker is spelled with its own name as both rank and suit; mixed or half-empty spellings
    // give no card.
    for (const auto& [rank, suit] :
         {std::pair{"BJ", "RJ"}, {"BJ", "♠"}, {"A", "RJ"}, {"1", "♠"}, {"A", ""}}) {
        EXPECT_FALSE(parse_card(rank, suit)) << rank << suit;
    }
}

TEST(Card, StrengthHasNoGapAtTheTrumpRank) {
    const std::string ladder = "2♥ 6♥ 8♥ A♥ 2♠ 6♠ 8♠ A♠ 7♥ 7♠ BJ RJ";
    // The sevens leave their suits, so 6 and 8 are neighbours at 5 and 6. Trumps start at 101,
    // with an off-suit seven at 113 just below the trump suit's own at 114.
    EXPECT_EQ(values(ladder, SPADES), (std::vector{1, 5, 6, 12, 101, 105, 106, 112, 113, 114, 115, 116}));
    EXPECT_EQ(values(ladder, NO_TRUMP), (std::vector{1, 5, 6, 12, 1, 5, 6, 12, 113, 113, 115, 116}));
    // Here the jokers follow the sevens directly, 13 then 14, while without a trump suit 113 and
    // 115 leave a gap. Tractors depend on that difference.
    EXPECT_EQ(values(ladder, JOKER_TRUMP), (std::vector{1, 5, 6, 12, 1, 5, 6, 12, 13, 13, 14, 15}));
    EXPECT_EQ(values("2♥ 3♥ 7♥ A♠", {Suit::spades, Rank::two}), (std::vector{113, 1, 5, 112}));
}

TEST(Card, HandsSortStably) {
    const Cards hand = cards("A♥ 7♦ 2♠ RJ 7♥ K♣ 7♠ BJ 3♦ A♣");
    // 7♦ and 7♥ tie at 113 and stay in hand order, while 7♠ at 114 moves ahead of them.
    EXPECT_EQ(text(sorted_hand(hand, SPADES)), "RJ BJ 7♠ 7♦ 7♥ 2♠ A♥ A♣ K♣ 3♦");
    EXPECT_EQ(text(sorted_hand(hand, NO_TRUMP)), "RJ BJ 7♦ 7♥ 7♠ 2♠ A♥ A♣ K♣ 3♦");
    EXPECT_EQ(text(sorted_hand(hand, {Suit::diamonds})), "RJ BJ 7♦ 7♥ 7♠ 3♦ 2♠ A♥ A♣ K♣");
}

TEST(Card, TheTrumpSuitStandsForAllTrumps) {
    const Cards hand = cards("3♥ 7♦ 2♠ A♥ 7♥ BJ");
    // 7♥ is missing because a seven counts as a trump and no longer as a heart.
    EXPECT_EQ(text(get_cards_of_suit(hand, Suit::hearts, SPADES)), "A♥ 3♥");
    EXPECT_EQ(text(get_cards_of_suit(hand, Suit::spades, SPADES)), "BJ 7♦ 7♥ 2♠");
    EXPECT_EQ(text(get_cards_of_suit(hand, SuitGroup::trump, SPADES)), "BJ 7♦ 7♥ 2♠");
    EXPECT_EQ(text(get_cards_of_suit(hand, SuitGroup::trump, NO_TRUMP)), "BJ 7♦ 7♥");
    EXPECT_EQ(text(get_cards_of_suit(hand, Suit::red_joker, JOKER_TRUMP)), "BJ 7♦ 7♥");
    EXPECT_EQ(text(get_cards_of_suit(hand, Suit::black_joker, JOKER_TRUMP)), "");
}

TEST(CardList, HoldingAndRemovingCountCopies) {
    Cards hand = cards("A♥ 3♣ A♥ 4♣");
    EXPECT_TRUE(holds_all(hand, cards("A♥ A♥ 4♣")));
    EXPECT_FALSE(holds_all(hand, cards("3♣ 3♣")));
    // RJ is not held and is skipped. One A♥ is asked for, so the first copy goes and the later one
    // stays.
    remove_cards(hand, cards("A♥ RJ 4♣"));
    EXPECT_EQ(text(hand), "3♣ A♥");
}

TEST(Format, PrintsValuesAsTheLogShowsThem) {
    VoidTable table;
    table[Suit::clubs] = {0, 1, 3};
    EXPECT_EQ(fmt::format("{}", table), "{'♠': [], '♥': [], '♣': [0, 1, 3], '♦': []}");
    // The bar at the end adds no empty list, and a joker prints its name twice.
    EXPECT_EQ(fmt::format("{}", lists("10♦ BJ |")), "[[('10', '♦'), ('BJ', 'BJ')]]");
    EXPECT_EQ(fmt::format("{}", trick("K♥")), "[(0, [('K', '♥')])]");
    EXPECT_EQ(fmt::format("{} {}", SuitGroup::trump, suit_text(std::nullopt)), "TRUMP None");
}

}  // namespace
}  // namespace varnok::rules
