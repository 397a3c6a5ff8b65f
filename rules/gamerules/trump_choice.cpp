/*
 * Picks trump from the dealt hands in seat order, and draws a random suit only when no hand holds
 * a card of LEAD_RANK.
 */
#include "rules/gamerules/trump_choice.h"

#include <algorithm>

#include "rules/gamerules/card_list.h"

namespace varnok::rules {

Suit evaluate_hand_strength(CardSpan hand, Rank trump_rank) {
    // Five hearts without the trump-rank card score 0 and lose to two clubs that include it.
    // max_element keeps the earliest maximum, which settles ties and the case where all score 0.
    return *std::ranges::max_element(SUITS, {}, [&](Suit suit) {
        return contains(hand, Card{trump_rank, suit}) ? std::ranges::count(hand, suit, &Card::suit) : 0;
    });
}

TrumpChoice choose_trump(const Hands& bots_hands, Random& random) {
    for (Seat seat = 0; seat < SEAT_COUNT; ++seat) {
        const Cards& hand = bots_hands[seat];
        if (std::ranges::count(hand, LEAD_RANK, &Card::rank) > 0) {
            return {seat, evaluate_hand_strength(hand, LEAD_RANK), LEAD_RANK};
        }
    }
    std::uniform_int_distribution<std::size_t> any_suit(0, SUITS.size() - 1);
    return {0, SUITS[any_suit(random)], LEAD_RANK};
}

}  // namespace varnok::rules
