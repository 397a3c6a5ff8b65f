#pragma once

// Whole rounds between four bots, without a screen. There is no calling: the trump's owner defends with
// the seat opposite, and the bots are not told who their partner is. The log is the only output.

#include <array>

#include "rules/gamerules/random.h"
#include "rules/gamerules/rule_based_bot.h"

namespace varnok::rules {

/// Indexed by seat.
using Bots = std::array<RuleBasedBot, SEAT_COUNT>;

struct Deal {
    Hands hands;
    Cards bottom;
};

/// Shuffles `deck` in place and deals 25 cards to each seat; the rest is the bottom.
Deal deal_cards(Cards& deck, Random& random);

/// Four bots that hold the given hands, sorted for the trump.
Bots seat_bots(const Hands& hands, Trump trump);

/// Plays a round from the pick-up of the bottom to the last trick and returns the attackers' points.
/// They win with more than 80; taking the last trick earns them the buried points, counted once.
int simulate_round(Bots& bots, Trump trump, Seat starting_player, CardSpan bottom_cards, Seat bottom_owner);

/// Deals and plays independent rounds.
void play_game(Random& random, int rounds = 1);

}  // namespace varnok::rules
