#pragma once

#include <array>
#include <string>

#include "rules/gamerules/seat.h"

/// Decks in dealing order, for `RoundSources::shuffled_deck`.
namespace varnok::test {

/// The first cards that each seat is dealt, and the first of the bottom, written as "7♠ 10♥ BJ".
struct Stack {
    std::array<std::string, rules::SEAT_COUNT> hands{};
    std::string bottom{};
};

/// The 7s and jokers that `stack` does not name go to the seats, in such a way that they make no pair.
/// The other cards fill the remaining places, always in the same way.
rules::Cards stacked_deck(const Stack& stack);

rules::Cards seeded_deck(unsigned seed);

}  // namespace varnok::test
