#pragma once

#include <vector>

#include "rules/gamerules/seat.h"
#include "rules/gamerules/trump.h"

namespace varnok::rules {

struct Play {
    Seat seat = 0;
    Cards cards;

    friend bool operator==(const Play&, const Play&) = default;
};

/// The plays so far, in play order; the first is the lead.
using Trick = std::vector<Play>;

/// The points among the cards.
int count_points(CardSpan cards);

/// The points in all the plays of the trick.
int calculate_score(const Trick& trick);

/// The seat that takes the trick, or would if nobody else played. Only answers with the lead's
/// structure compete, and ties stay with the earlier play.
/// @throws std::invalid_argument when no card was led.
Seat get_winner(const Trick& trick, Trump trump);

}  // namespace varnok::rules
