#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "rules/gamerules/card.h"

namespace varnok::rules {

/// 0 to 3, in play order.
using Seat = int;
using Seats = std::vector<Seat>;

inline constexpr int SEAT_COUNT = 4;
inline constexpr std::size_t HAND_SIZE = 25;
inline constexpr std::size_t BOTTOM_SIZE = 8;

/// Indexed by seat.
using Hands = std::array<Cards, SEAT_COUNT>;

/// The seat that plays `turns` turns after `seat`.
constexpr Seat seat_after(Seat seat, int turns = 1) {
    return (seat + turns) % SEAT_COUNT;
}

inline bool contains(const Seats& seats, Seat seat) {
    return std::ranges::find(seats, seat) != seats.end();
}

}  // namespace varnok::rules
