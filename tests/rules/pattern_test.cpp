/*
 * Checks how a set of cards is broken into singles, pairs and tractors, and how a response is
 * measured against the shape of a lead. Tables of short strings go through classification, tractor
 * splitting and exact matching. The last test compares a pruned search for pairs with the
 * exhaustive one, including the order of results.
 */
#include "rules/gamerules/pattern.h"

#include <gtest/gtest.h>

#include "rules/gamerules/card_list.h"
#include "rules/gamerules/combinations.h"
#include "rules/gamerules/exact_match.h"
#include "rules/gamerules/random.h"
#include "tests/rules/notation.h"

namespace varnok::rules {
namespace {

TEST(Pattern, KindsAndTractors) {
    // A row that names no tractors expects none, and one that names no trump uses spades.
    // Neighbours are judged by strength: 6♥ and 8♥ are adjacent at 5 and 6, and 7♠ 7♥ A♠ run 114,
    // 113, 112. A tractor takes at most three pairs, so Q J 10 9 becomes Q J 10 and a loose pair
    // of nines, while K Q J 10 9 becomes three pairs and two.
    const struct {
        std::string cards, kind, tractors;
        Trump trump = SPADES;
    } cases[] = {
        {"", "invalid"},
        {"9♥", "single"},
        {"9♥ 9♠", "junk"},
        {"9♥ 9♥", "pairs"},
        {"7♥ 9♠", "flush_singles_only"},
        {"2♥ 9♥ 10♥", "flush_singles_only"},
        {"9♥ 9♥ 10♥", "flush_singles_pairs"},
        {"9♥ 9♥ J♥ J♥", "flush_pairs_only"},
        {"6♥ 8♥ 6♥ 8♥", "tractor", "8♥ 6♥"},
        {"9♥ 9♥ 8♣ 8♣", "junk"},
        {"9♥ 9♥ 10♥ 10♥ K♥", "flush_singles_tractors", "10♥ 9♥"},
        {"9♥ 9♥ 10♥ 10♥ K♥ K♥ 2♥", "flush_singles_pairs_tractors", "10♥ 9♥"},
        {"9♥ 9♥ 10♥ 10♥ J♥ J♥ Q♥ Q♥", "flush_pairs_tractors", "Q♥ J♥ 10♥"},
        {"9♥ 9♥ 10♥ 10♥ J♥ J♥ Q♥ Q♥ K♥ K♥", "flush_tractors_only", "K♥ Q♥ J♥ | 10♥ 9♥"},
        {"7♠ 7♠ 7♥ 7♥ A♠ A♠", "tractor", "7♠ 7♥ A♠"},
        {"7♥ 7♥ 7♣ 7♣ A♠ A♠", "flush_pairs_tractors", "7♣ A♠"},
        {"7♣ 7♥ 7♥ 7♣ A♠ A♠", "flush_pairs_tractors", "7♥ A♠"},
        {"7♠ 7♠ 7♥ 7♥ 7♣ 7♣ A♠ A♠", "flush_tractors_only", "7♠ 7♥ | 7♣ A♠"},
        {"7♥ 7♥ 7♦ 7♦", "flush_pairs_only", "", JOKER_TRUMP},
        {"7♥ 7♥ BJ BJ", "tractor", "BJ 7♥", JOKER_TRUMP},
        {"7♥ 7♥ A♠ A♠", "junk", "", JOKER_TRUMP},
        {"7♥ 7♥ BJ BJ", "flush_pairs_only", "", NO_TRUMP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        EXPECT_EQ(to_string(detect_pattern(cards(c.cards), c.trump)), c.kind);
        // Tractors name one card per pair. When two pairs of sevens tie at 113, one of them can
        // join A♠ at 112: the suit whose first copy comes later in the input.
        EXPECT_EQ(text(get_pairs_tractors(cards(c.cards), c.trump).tractors), c.tractors);
        // A lead is allowed exactly when its cards form one of the named shapes within one group.
        // Trumps count as one group, so 7♥ 9♠ may be led.
        EXPECT_EQ(is_valid_lead(cards(c.cards), c.trump), c.kind != "invalid" && c.kind != "junk");
    }
    // Copies need not lie side by side, and here both cards of a pair are returned.
    EXPECT_EQ(text(get_pairs_duplicated(cards("K♣ 9♥ 10♥ 9♥ K♣"), SPADES)), "9♥ 9♥ K♣ K♣");
}

TEST(TractorSplit, ListsEverySplitDepthFirst) {
    using Splits = std::vector<std::string>;
    const auto splits = [](const std::string& tractors, const std::vector<std::size_t>& lengths) {
        Splits result;
        for (const Tractors& split : split_tractor_by_lengths(lists(tractors), lengths))
            result.push_back(text(split));
        return result;
    };
    // A length of two slides along the run of three and gives A K and K Q before moving on to the
    // next tractor.
    EXPECT_EQ(splits("A♥ K♥ Q♥ | 4♥ 3♥", {2}), (Splits{"A♥ K♥", "K♥ Q♥", "4♥ 3♥"}));
    // Both windows of the three would need K♥, and a card cannot serve twice.
    EXPECT_EQ(splits("A♥ K♥ Q♥", {2, 2}), Splits{});
    // The parts follow the order of the lengths, not that of the tractors given.
    EXPECT_EQ(splits("A♥ K♥ | 4♥ 3♥ 2♥", {3, 2}), Splits{"4♥ 3♥ 2♥ | A♥ K♥"});
    // No lengths give one empty split, which differs from no split at all.
    EXPECT_EQ(splits("A♥ K♥", {}), Splits{""});
    EXPECT_EQ(text(find_tractor_follow_response(lists("9♥ 8♥"), lists("A♥ K♥ Q♥"))), "A♥ K♥");
    EXPECT_EQ(text(find_tractor_follow_response({}, lists("A♥ K♥"))), "");
}

TEST(ExactMatch, NeedsTheLeadsSizeGroupAndUnits) {
    // Strength plays no part: 2♥ answers 9♥. Trumps may answer a plain lead but not the reverse,
    // and the response must stay in one group. A pair can stand for two singles, while two
    // separate pairs cannot stand for a tractor.
    const struct {
        std::string lead, response;
        bool matches;
    } cases[] = {
        {"9♥", "2♥", true},
        {"9♥", "2♠", true},
        {"9♥", "A♣", false},
        {"9♠", "A♥", false},
        {"9♥ 9♥", "A♥", false},
        {"9♥ 9♥", "A♥ K♥", false},
        {"A♥ K♥", "2♥ 2♥", true},
        {"A♥ K♥", "2♥ 2♠", false},
        {"9♥ 9♥ 8♥ 8♥", "A♥ A♥ Q♥ Q♥", false},
        {"A♥ A♥ Q♥ Q♥", "9♥ 9♥ 8♥ 8♥", true},
        {"A♥ K♥ K♥", "4♥ 3♥ 2♥", false},
        {"A♥ A♥ K♥ Q♥ Q♥", "5♠ 4♠ 3♠ 2♠ 2♠", false},
        {"A♥ K♥ K♥ Q♥ Q♥", "5♠ 5♠ 3♠ 2♠ 2♠", false},
        {"A♥ K♥ K♥ Q♥ Q♥ J♥ J♥", "9♠ 9♠ 5♠ 3♠ 3♠ 2♠ 2♠", false},
        // A stronger structure always answers a flush.
        {"A♥ K♥ Q♥ Q♥", "4♠ 4♠ 2♠ 2♠", true},
        {"A♥ K♥ Q♥ Q♥", "3♠ 3♠ 2♠ 2♠", true},
        {"A♥ K♥ Q♥ Q♥ J♥ J♥", "9♠ 9♠ 3♠ 3♠ 2♠ 2♠", true},
        {"A♥ A♥ Q♥ Q♥ J♥ J♥", "4♠ 4♠ 3♠ 3♠ 2♠ 2♠", true},
    };
    for (const auto& c : cases) {
        const Cards lead = cards(c.lead);
        EXPECT_EQ(is_exact_pattern_match(detect_pattern(lead, SPADES), lead, cards(c.response), SPADES),
                  c.matches)
            << c.lead << " | " << c.response;
    }
}

TEST(Combinations, OfPairsComeInTheOrderOfTheExhaustiveSearch) {
    Random random(1);
    Cards source = cards("A♥ A♥ K♥ K♥ 7♣ 7♣ 7♦ 7♦ 3♥ 3♥ 2♥ BJ");
    for (int shuffle = 0; shuffle < 20; ++shuffle) {
        // Shuffling tears the copies apart, so the pruned search has to find pairs that are
        // scattered over the source.
        std::ranges::shuffle(source, random);
        std::vector<std::string> exhaustive, pruned;
        for_each_combination(source, 6, [&](CardSpan choice) {
            // Three pairs among six cards mean that no card is left over.
            if (get_pairs(choice, SPADES).size() == 3) exhaustive.push_back(text(choice));
            return true;
        });
        for_each_combination_of_pairs(source, 6, [&](CardSpan choice) {
            pruned.push_back(text(choice));
            return true;
        });
        // Three of the five pairs can be chosen in 10 ways; 2♥ and BJ never take part. The fixed
        // count also keeps two empty lists from passing as equal.
        EXPECT_EQ(pruned.size(), 10U);
        EXPECT_EQ(pruned, exhaustive);
    }
}

}  // namespace
}  // namespace varnok::rules
