#pragma once

#include "rules/gamerules/random.h"
#include "rules/gamerules/seat.h"
#include "rules/gamerules/trump.h"

namespace varnok::rules {

/// The suit to call: the longest in which the hand holds a card of the trump rank, the earlier of
/// `SUITS` on a tie, and spades when there is none.
Suit evaluate_hand_strength(CardSpan hand, Rank trump_rank);

struct TrumpChoice {
    Seat owner;
    Suit trump_suit;
    Rank trump_rank;
};

/// Trump without calling: the first seat that holds a 7 chooses, or else seat 0 draws a suit.
TrumpChoice choose_trump(const Hands& bots_hands, Random& random);

}  // namespace varnok::rules
