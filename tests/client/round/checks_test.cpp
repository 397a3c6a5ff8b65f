/*
 * Checks the rules that decide whether selected cards may be played or buried. Fixed tables cover
 * known positions, and a randomised test tries every possible selection to show that a player is
 * never left without a legal follow. Cards are written in short notation, spades are the trump
 * suit for the plays, and the 7s are trumps as well.
 */
#include <gtest/gtest.h>

#include <bit>

#include "client/round/checks/burial_check.h"
#include "client/round/checks/play_check.h"
#include "rules/gamerules/card_list.h"
#include "rules/gamerules/random.h"
#include "tests/rules/notation.h"

namespace varnok {
namespace {

using namespace rules;
using enum PlayRefusal;

TEST(PlayCheck, JudgesFollows) {
    constexpr std::nullopt_t legal = std::nullopt;
    // Each row asks whether `selected`, taken from `hand`, may follow `lead`. With the 7s among
    // the trumps, 8♥ and 6♥ are neighbours: from J♥ J♥ 8♥ 8♥ 6♥ 6♥ the tractor 8-6 must answer
    // A-K, and J♥ J♥ 8♥ 8♥ is refused. The order of the selected cards does not matter. A single
    // may break a pair if the tractor survives, as in J♥ 9♥ 9♥ 8♥ 8♥.
    const struct {
        std::string lead, hand, selected;
        std::optional<PlayRefusal> expected;
    } cases[] = {
        {"A♥ A♥", "K♥ 4♥ 3♣", "3♣", wrong_count},
        {"A♥", "K♥ 3♣", "3♣", pairs_not_kept},
        {"A♥", "K♥ 3♠", "3♠", suit_not_followed},
        {"A♥", "7♥ 3♣", "3♣", legal},  // The 7 is a trump, not a heart.
        {"A♠", "7♥ 3♣", "3♣", pairs_not_kept},

        {"A♥ A♥", "K♥ K♥ 4♥", "K♥ 4♥", pairs_not_kept},
        {"A♥ A♥", "K♥ K♥ 4♠ 4♠", "4♠ 4♠", suit_not_followed},
        {"A♥ A♥", "K♥ 5♥ 4♥ 3♣", "K♥ 3♣", suit_not_followed},
        {"A♥ A♥", "K♥ 5♥ 4♥ 3♣", "5♥ 4♥", legal},

        // Too few of the suit: all of them go, copies counted.
        {"A♥ A♥", "K♥ 4♣ 3♣", "4♣ 3♣", suit_not_followed},
        {"A♥ A♥", "K♥ 4♣ 3♣ RJ", "K♥ RJ", legal},
        {"A♥ A♥ K♥ K♥", "9♥ 9♥ 5♣ 4♣ 3♣", "9♥ 5♣ 4♣ 3♣", suit_not_followed},

        // A tractor draws a tractor, or else the pairs.
        {"A♥ A♥ K♥ K♥", "J♥ J♥ 8♥ 8♥ 6♥ 6♥", "J♥ J♥ 8♥ 8♥", pairs_not_kept},
        {"A♥ A♥ K♥ K♥", "J♥ J♥ 8♥ 8♥ 6♥ 6♥", "6♥ 8♥ 6♥ 8♥", legal},
        {"A♥ A♥ K♥ K♥", "J♥ J♥ 9♥ 9♥ 4♥ 4♥", "J♥ J♥ 9♥ 4♥", pairs_not_kept},
        {"A♥ A♥ K♥ K♥", "J♥ J♥ 9♥ 9♥ 4♥ 4♥", "J♥ J♥ 4♥ 4♥", legal},
        {"A♥ A♥ K♥ K♥", "J♥ J♥ 9♥ 4♥ 2♥ 3♣ 3♣", "3♣ 3♣ 9♥ 4♥", pairs_not_kept},
        {"A♥ A♥ K♥ K♥", "J♥ J♥ 9♥ 4♥ 2♥ 3♣", "J♥ J♥ 9♥ 3♣", suit_not_followed},
        {"A♥ A♥ K♥ K♥", "J♥ J♥ 9♥ 4♥ 2♥ 3♣", "J♥ J♥ 9♥ 2♥", legal},
        {"A♥ A♥ K♥ K♥", "J♥ 9♥ 4♥ 2♥ 3♣ 3♣", "J♥ 9♥ 3♣ 3♣", suit_not_followed},

        // So does a flush.
        {"A♥ K♥ K♥", "9♥ 9♥ 3♣ 2♣", "9♥ 3♣ 2♣", suit_not_followed},
        {"A♥ K♥ K♥", "9♥ 9♥ 4♥ 2♥ 3♣", "9♥ 9♥ 3♣", suit_not_followed},
        {"A♥ K♥ K♥", "9♥ 9♥ 4♥ 4♥ 2♥", "9♥ 4♥ 2♥", pairs_not_kept},
        {"A♥ A♥ Q♥ Q♥", "9♥ 9♥ 5♥ 4♥ 2♥", "9♥ 5♥ 4♥ 2♥", pairs_not_kept},
        {"A♥ A♥ Q♥ Q♥", "9♥ 9♥ 5♥ 4♥ 2♥", "9♥ 9♥ 4♥ 2♥", legal},
        {"A♥ K♥ K♥ Q♥ Q♥", "J♥ J♥ 9♥ 9♥ 8♥ 8♥ 2♥", "J♥ J♥ 9♥ 9♥ 8♥", pairs_not_kept},
        {"A♥ K♥ K♥ Q♥ Q♥", "J♥ J♥ 9♥ 9♥ 8♥ 8♥ 2♥", "J♥ 9♥ 9♥ 8♥ 8♥", legal},
        {"A♥ K♥ K♥", "9♣ 9♣ 4♦ 2♠", "9♣ 4♦ 2♠", legal},
    };
    for (const auto& [lead, hand, selected, expected] : cases) {
        EXPECT_EQ(check_follow(cards(selected), cards(hand), 3, cards(lead), SPADES), expected)
            << selected << " on " << lead << " from " << hand;
    }
}

TEST(PlayCheck, ALegalFollowAlwaysRemainsAndFollowsSuit) {
    // Few ranks, so that pairs and tractors abound; the 7s and jokers make the odd tractors.
    const Cards groups[] = {paired(cards("A♥ K♥ Q♥ J♥ 10♥ 9♥ 8♥ 6♥ 5♥")),
                            paired(cards("RJ BJ 7♠ 7♥ 7♣ 7♦ A♠ K♠ Q♠"))};
    // The fixed seed gives the same deals on every run, so a failure can be repeated.
    Random random(1);
    for (int deal = 0; deal < 1500; ++deal) {
        Cards group = groups[deal % 2];
        // Up to four swaps break some pairs up; every fifth deal keeps all of them.
        for (int swap = 0; swap < deal % 5; ++swap) std::swap(group[random() % 18], group[random() % 18]);
        // Turning by an even number never cuts a pair of the ordered group between its end and its
        // start.
        std::ranges::rotate(group, group.begin() + 2 * (random() % 9));
        // The lead takes at most 8 cards from the front and the hand at most 9 from the back of
        // the 18, so the two never share a card.
        const Cards lead = first(1 + random() % 8, group);
        const Cards same_suit = last(random() % 10, group);
        // The hand has at least two cards outside the suit and is never shorter than the lead. The
        // eight fillers just suffice when the lead has 8 cards and the hand none of its suit.
        const Cards hand = first(std::max(same_suit.size() + 2, lead.size()),
                                 concat({same_suit, cards("2♣ 2♣ 3♣ 3♣ 4♦ 5♦ 6♦ 8♦")}));

        int legal_follows = 0;
        // Each bit of `chosen` stands for one card of the hand. With at most 11 cards there are no
        // more than 2048 selections to try.
        for (unsigned chosen = 0; chosen < 1u << hand.size(); ++chosen) {
            if (std::popcount(chosen) != std::ssize(lead)) continue;
            Cards selected;
            for (std::size_t i = 0; i < hand.size(); ++i) {
                if (chosen >> i & 1) selected.push_back(hand[i]);
            }
            if (check_follow(selected, hand, 3, lead, SPADES)) continue;
            ++legal_follows;
            // A legal follow holds as many cards of the suit as the hand can give, up to the
            // length of the lead.
            ASSERT_EQ(selected.size() - without(selected, group).size(),
                      std::min(same_suit.size(), lead.size()))
                << text(selected) << " on " << text(lead) << " from " << text(hand);
        }
        ASSERT_GT(legal_follows, 0) << text(hand) << " on " << text(lead);
    }
}

TEST(PlayCheck, AFollowOfTheWrongLengthIsFittedFromTheHand) {
    // A surplus is cut from the end. A shortage is filled from the led suit first and then from
    // the others, where 2♣ goes before the trump RJ.
    const Cards hand = cards("RJ K♥ 9♥ 9♥ 2♣");
    EXPECT_EQ(text(fit_follow(cards("K♥ 9♥ 9♥"), hand, cards("A♥ A♥"), SPADES)), "K♥ 9♥");
    EXPECT_EQ(text(fit_follow(cards("9♥"), hand, cards("A♥ A♥ Q♥ Q♥"), SPADES)), "9♥ 9♥ K♥ 2♣");
}

TEST(BurialCheck, TheHostMustKeepACalledCard) {
    // Six cards that are never in question, so a verdict depends on the ones named in its call;
    // two of those make the required eight.
    const std::string plain = " 2♣ 3♣ 4♣ 5♣ 6♣ 8♣";
    const auto verdict = [&](const std::string& selected, const std::string& kept, bool is_host) {
        return check_burial(cards(selected + plain), cards(selected + plain + " " + kept), card("7♠"),
                            is_host);
    };
    EXPECT_EQ(verdict("9♣", "7♠", true), BurialRefusal::wrong_count);
    EXPECT_EQ(verdict("9♣ 9♣ J♣", "7♠", true), BurialRefusal::wrong_count);
    EXPECT_EQ(verdict("7♠ 7♠", "", true), BurialRefusal::both_called_cards);
    // The 7♥ that stays behind is no substitute, since the called card is the 7♠ itself.
    EXPECT_EQ(verdict("7♠ 9♣", "7♥", true), BurialRefusal::last_called_card);
    EXPECT_EQ(verdict("7♠ 9♣", "7♠", true), std::nullopt);
    EXPECT_EQ(verdict("7♠ 9♣", "", false), std::nullopt);
    EXPECT_EQ(verdict("7♥ 7♥", "7♠", true), std::nullopt);
}

}  // namespace
}  // namespace varnok
