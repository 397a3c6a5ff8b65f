/*
 * Covers the judging of a trick from three sides: who wins it and what it is worth, whether a
 * flush lead stands against the other hands, and which cards a hand may offer in reply. Each test
 * feeds a table of strings through one rule function. Spades are trump for winners and flush
 * leads, hearts for the follow candidates.
 */
#include "rules/gamerules/trick.h"

#include <gtest/gtest.h>

#include "rules/gamerules/flush_lead.h"
#include "rules/gamerules/legal_follow.h"
#include "tests/rules/notation.h"

namespace varnok::rules {
namespace {

TEST(Trick, GoesToTheStrongestPlayWithTheLeadsStructure) {
    // A later play must be stronger to take over, so the first of two equal 2♠ wins. An empty play
    // or one of the wrong shape cannot win. The largest unit decides: in A♥ 9♥ 9♥ against 2♥ J♥ J♥
    // and A♥ 10♥ 10♥ the jacks win, although 2♥ is the lowest single.
    const std::pair<std::string, Seat> cases[] = {
        {"3♥", 0},
        {"K♥ | A♥ | A♣ | Q♥", 1},
        {"A♥ | A♥ | 2♠ | 2♠", 2},
        {"A♥ | 7♦ | 7♣ | 7♠", 3},
        {"3♥ 3♥ | A♥ K♥ | RJ BJ", 0},
        {"3♥ | | 4♥", 2},
        {"A♥ 3♥ | 2♠ 5♠ | 3♠ 4♠", 1},
        {"A♥ 9♥ 9♥ | 2♥ J♥ J♥ | A♥ 10♥ 10♥", 1},
        {"A♥ 3♥ 3♥ 2♥ 2♥ | 9♥ 5♥ 5♥ 4♥ 4♥", 1},
        {"A♥ A♥ 3♥ 3♥ 2♥ 2♥ | 9♠ 9♠ 5♠ 5♠ 4♠ 4♠ | RJ RJ 3♠ 3♠ 2♠ 2♠", 1},
        {"A♥ K♥ Q♥ Q♥ | 3♠ 3♠ 2♠ 2♠", 1},
    };
    for (const auto& [plays, winner] : cases) EXPECT_EQ(get_winner(trick(plays), SPADES), winner) << plays;

    EXPECT_THROW(get_winner({}, SPADES), std::invalid_argument);
    // The second play has cards, but without a lead there is no shape to compare with.
    EXPECT_THROW(get_winner(trick(" | A♥"), SPADES), std::invalid_argument);
}

TEST(Trick, CountsThePointsOfEveryPlay) {
    // 5 + 5 + 10 + 10; ace, queen, seven and joker count nothing.
    EXPECT_EQ(calculate_score(trick("5♥ A♥ | 5♣ RJ | K♦ Q♦ | 10♠ 7♠")), 30);
}

TEST(FlushLead, FailsOnItsWeakestBeatableUnit) {
    // A row without a forced unit expects the lead to stand. Rivals are compared within the led
    // group, so RJ does not stop K♥ 3♥ 3♥. Singles are tested before pairs: J♥ fails to K♥
    // although 5♥ 5♥ would beat the threes as well. Two kings in different hands make no pair, and
    // loose pairs do not beat a tractor.
    const struct {
        std::string lead, rivals, status, forced;
    } cases[] = {
        {"K♥ 3♥ 3♥", "RJ | A♣ | 7♥", "success"},
        {"A♥ K♥", "K♥ | 2♥ | A♣", "success"},
        {"Q♥ J♥ 3♥ 3♥", "5♥ 5♥ | 2♥ | K♥", "fail_single", "J♥"},
        {"A♥ Q♥ Q♥ 3♥ 3♥", "K♥ | 5♥ 5♥ 4♥ 4♥ | 2♣", "fail_pair", "3♥ 3♥"},
        {"A♥ 3♥ 3♥", "K♥ | K♥ | 2♥ 2♥", "success"},
        {"A♥ 3♥ 3♥ 2♥ 2♥", "K♥ K♥ | Q♥ Q♥ | 2♣", "success"},
        {"A♥ 4♥ 4♥ 3♥ 3♥ 2♥ 2♥", "2♣ | 3♣ | 9♥ 9♥ 8♥ 8♥", "fail_tractor", "4♥ 4♥ 3♥ 3♥ 2♥ 2♥"},
        {"K♥ K♥ Q♥ Q♥ 4♥ 4♥ 3♥ 3♥ 2♥ 2♥", "9♥ 9♥ 8♥ 8♥ | 2♣ | 3♣", "success"},
        {"K♥ K♥ Q♥ Q♥ 3♥ 3♥ 2♥ 2♥", "9♥ 9♥ 8♥ 8♥ | 2♣ | 3♣", "fail_tractor", "3♥ 3♥ 2♥ 2♥"},
        {"BJ A♠", "7♥ | 2♣ | 3♣", "fail_single", "A♠"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lead);
        const auto rivals = lists(c.rivals);
        // The leader sits at seat 1, so the rivals take seats 0, 2 and 3.
        const Hands hands{rivals[0], cards(c.lead), rivals[1], rivals[2]};
        const FlushVerdict verdict = is_valid_flush_lead(cards(c.lead), 1, hands, SPADES);
        EXPECT_EQ(to_string(verdict.status), c.status);
        // A failed lead is cut down to its beatable unit; otherwise the verdict returns the lead
        // itself.
        EXPECT_EQ(text(verdict.cards), c.forced.empty() ? c.lead : c.forced);
    }
}

TEST(LegalFollow, ClassifiesTheHandAndListsItsCandidates) {
    // The answer reads as matched suit, pattern, then candidates. Complete replies are strung
    // together and may share cards: against a tractor of two, A A K K Q Q gives A A K K and then K
    // K Q Q. A seven is a trump here, so 7♠ does not answer a spade. When the suit runs short, the
    // fillers come first and the held suit cards last.
    const struct {
        std::string lead, hand, answer;
    } cases[] = {
        {"4♠", "A♠ 3♣ A♠ 7♠ 9♠", "enough True: A♠ A♠ 9♠"},
        {"4♠ 4♠", "Q♠ K♠ K♠ Q♠ 3♠", "enough True: Q♠ Q♠ K♠ K♠"},
        {"4♠ 4♠", "K♠ Q♠ 2♣ 3♠", "enough False: K♠ Q♠ 3♠"},
        {"3♠ 3♠ 2♠ 2♠", "A♠ A♠ K♠ K♠ Q♠ Q♠", "enough True: A♠ A♠ K♠ K♠ K♠ K♠ Q♠ Q♠"},
        {"A♠ K♠ K♠", "5♠ 5♠ 3♠ 2♠", "enough True: 5♠ 5♠ 3♠ 5♠ 5♠ 2♠"},
        {"4♠ 4♠", "2♣ 5♥ 5♥ RJ 3♦", "None True: 5♥ 5♥ 2♣ 3♦"},
        {"4♠ 4♠", "2♣ 5♥ RJ", "None False: 2♣ 5♥ RJ"},
        {"4♥", "2♣ 2♣ 3♦ 4♦ 5♦ 6♦ 8♦", "None False: 3♦ 4♦ 5♦ 6♦ 8♦"},
        // Pairs, tractors and trumps leave the fillers only while there are cards to spare.
        {"4♠ 4♠", "9♠ 2♣ 2♣ 3♦ 4♦ 5♦ 6♦", "shorter 1: 2♣ 2♣ 3♦ 4♦ 5♦ 6♦ 9♠"},
        {"4♠ 4♠", "9♠ 2♣ 2♣ 3♦ 4♦ 5♦ 6♦ 2♥", "shorter 1: 3♦ 4♦ 5♦ 6♦ 9♠"},
        {"4♠ 4♠", "9♠ 3♣ 3♣ 2♣ 2♣ 3♦", "shorter 1: 3♣ 3♣ 2♣ 2♣ 3♦ 9♠"},
        {"4♠ 4♠", "9♠ 3♣ 3♣ 2♣ 2♣ 3♦ 4♦", "shorter 1: 3♦ 4♦ 9♠"},
        {"4♠ 4♠", "9♠ 2♥", "shorter 1: 2♥ 9♠"},
        {"4♠ 4♠", "9♠ 2♥ 3♥", "shorter 1: 9♠"},
    };
    for (const auto& c : cases) {
        const FollowAnswer answer = find_matching_pattern(cards(c.hand), cards(c.lead), HEARTS);
        EXPECT_EQ(std::string(to_string(answer.matched_suit)) + " " + pattern_text(answer) + ": " +
                      text(answer.candidate),
                  c.answer);
    }
}

}  // namespace
}  // namespace varnok::rules
