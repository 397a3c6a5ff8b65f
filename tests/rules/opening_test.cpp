// What is settled before the first trick: the trump, the bottom and the teams.

#include <gtest/gtest.h>

#include <set>

#include "rules/gamerules/bottom.h"
#include "rules/gamerules/card_list.h"
#include "rules/gamerules/self_play.h"
#include "rules/gamerules/teams.h"
#include "rules/gamerules/trump_choice.h"
#include "tests/rules/notation.h"

namespace varnok::rules {
namespace {

TEST(TrumpChoice, CallsTheLongestSuitWithASeven) {
    // Both suits have the same length and clubs come first in the hand, yet hearts win, so hand
    // order does not settle a tie.
    EXPECT_EQ(evaluate_hand_strength(cards("7♣ 2♣ 7♥ 2♥"), LEAD_RANK), Suit::hearts);
    EXPECT_EQ(evaluate_hand_strength(cards("7♣ 2♣ 3♣ 7♥ 2♥"), LEAD_RANK), Suit::clubs);
    // Hearts are longer but have no seven, so they cannot be called. A hand without any seven
    // falls back to spades, as the next case shows.
    EXPECT_EQ(evaluate_hand_strength(cards("7♦ 2♥ 3♥ 4♥"), LEAD_RANK), Suit::diamonds);
    EXPECT_EQ(evaluate_hand_strength(cards("2♥ RJ"), LEAD_RANK), Suit::spades);
}

TEST(TrumpChoice, GoesToTheFirstSevenOrIsDrawn) {
    Random random(1);
    // Seat 1 is the first with a seven; the pair of sevens at seat 3 does not outbid it.
    const TrumpChoice choice = choose_trump({cards("RJ"), cards("7♣"), {}, cards("7♥ 7♥")}, random);
    EXPECT_EQ(choice.owner, 1);
    EXPECT_EQ(choice.trump_suit, Suit::clubs);

    std::set<Suit> drawn;
    // With no hands there is no seven to find, so the suit comes from the generator and the owner
    // is seat 0.
    for (int i = 0; i < 100; ++i) drawn.insert(choose_trump({}, random).trump_suit);
    EXPECT_EQ(drawn, std::set(SUITS.begin(), SUITS.end()));
    EXPECT_EQ(choose_trump({}, random).owner, 0);
}

TEST(Bottom, IsPickedUpSorted) {
    const auto [hand, bottom] = pickup_bottom(cards("7♦ 3♣"), cards("A♣ 7♠ 2♥"), HEARTS);
    // 7♦ and 7♠ tie, and the card already in hand stays ahead of the one from the bottom.
    EXPECT_EQ(text(hand), "7♦ 7♠ 2♥ A♣ 3♣");
    EXPECT_TRUE(bottom.empty());
}

TEST(Bottom, BuriesTheLowestScoresButNeverTheFirstTenCards) {
    // These are the ten protected cards. The next card is a second 4♥, and that copy is buried
    // while the first stays, so protection goes by place in the sorted hand and not by card.
    const std::string strongest = "RJ RJ BJ BJ 7♥ 7♥ 7♠ A♥ K♥ 4♥ ";
    const Cards hand = cards(strongest + "4♥ A♠ A♠ 10♠ 2♠ K♣ Q♣ 5♣ 2♣ 3♦ 3♦ 2♦ 2♦");
    const auto [kept, buried] = discard_bottom(hand, HEARTS);
    EXPECT_EQ(text(buried), "2♠ 2♣ 5♣ Q♣ 10♠ 4♥ A♠ A♠");
    EXPECT_EQ(text(kept), strongest + "K♣ 3♦ 3♦ 2♦ 2♦");
}

TEST(Bottom, BaguoBuriesTheCalledSuitAndOneCalledCard) {
    // Seven places go to the called suit and the eighth to one 7♥. Four hearts all fit, and the
    // lowest clubs fill up. With eight hearts the pair goes first, then the singles from the top,
    // and 2♥ stays in hand.
    const std::pair<std::string, std::string> cases[] = {
        {"A♥ 9♥ 9♥ 2♥", "A♥ 9♥ 9♥ 2♥ 2♣ 3♣ 4♣ 7♥"},
        {"A♥ K♥ Q♥ 9♥ 9♥ 4♥ 3♥ 2♥", "9♥ 9♥ A♥ K♥ Q♥ 4♥ 3♥ 7♥"},
        {"A♥ K♥ K♥ 9♥ 9♥ 4♥ 4♥ 2♥ 2♥", "K♥ K♥ 9♥ 9♥ 4♥ 4♥ 2♥ 7♥"},
    };
    for (const auto& [hearts, expected] : cases) {
        const Cards hand = cards("RJ BJ 7♥ 7♥ 7♠ 7♦ " + hearts + " A♣ 6♣ 4♣ 3♣ 2♣");
        const auto [kept, buried] = discard_bottom(hand, HEARTS, true, Suit::hearts);
        EXPECT_EQ(text(buried), expected);
        // Putting both parts together again must give the old hand, so no card is lost or doubled.
        EXPECT_EQ(text(sorted_hand(concat({kept, buried}), HEARTS)), text(hand));
    }
    EXPECT_THROW(discard_bottom(cards("7♥ 7♥"), HEARTS, true), std::invalid_argument);
}

TEST(Teams, TheHoldersOfTheCalledCardDefend) {
    Bots bots = seat_bots({cards("7♥"), cards("7♠"), cards("7♣ 7♣"), cards("7♥")}, HEARTS);
    const auto call = [&](std::string_view called) {
        // The bots are passed by pointer because the call writes their partner_id, which
        // partners() reads back.
        return find_partners({&bots[0], &bots[1], &bots[2], &bots[3]}, card(called));
    };
    const auto partners = [&] {
        return std::vector{bots[0].partner_id, bots[1].partner_id, bots[2].partner_id, bots[3].partner_id};
    };

    EXPECT_EQ(call("7♥"), (Teams{{0, 3}, {1, 2}}));
    EXPECT_EQ(partners(), (std::vector<Seats>{{3}, {2}, {1}, {0}}));
    // Seat 2 holds both copies and defends alone against three.
    EXPECT_EQ(call("7♣"), (Teams{{2}, {0, 1, 3}}));
    EXPECT_THROW(call("7♦"), std::invalid_argument);
    // The failed call changed nothing, so these are the teams of 7♣. A lone defender is listed as
    // its own partner.
    EXPECT_EQ(partners(), (std::vector<Seats>{{1, 3}, {0, 3}, {2}, {0, 1}}));
}

}  // namespace
}  // namespace varnok::rules
