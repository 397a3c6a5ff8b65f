#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "rules/gamerules/seat.h"
#include "rules/gamerules/trump.h"

namespace varnok::rules {

/// One value for each of the first `N` of `CALLING_SUITS`.
template <class Value, std::size_t N>
struct BySuit {
    std::array<Value, N> values{};

    Value& operator[](Suit suit) { return values.at(static_cast<std::size_t>(suit)); }
    const Value& operator[](Suit suit) const { return values.at(static_cast<std::size_t>(suit)); }

    friend bool operator==(const BySuit&, const BySuit&) = default;
};

/// The 7s of each suit and the jokers of each colour that a seat holds.
using CallingCardCounts = BySuit<int, CALLING_SUITS.size()>;

/// For each of `SUITS`, the seats seen not following it.
using VoidTable = BySuit<Seats, SUITS.size()>;

/// What is kept for every seat, be it a bot's or the person's. Whoever runs the round writes it.
struct Player {
    Player(Seat seat, std::optional<Suit> suit, Rank rank)
        : player_id(seat), trump_suit(suit), trump_rank(rank) {}

    Seat player_id;
    Seats partner_id;  ///< The seat's own number when it plays one against three.
    Cards hand;
    CallingCardCounts calling_card_counts;
    std::optional<Suit> trump_suit;
    Rank trump_rank;
    int score = 0;
    VoidTable suit_empty_players;
    bool is_flush_failed = false;  ///< The seat's flush was refused: it must lead `flush_failed_cards`.
    Cards flush_failed_cards;
    bool is_anti_called = false;  ///< The seat counter-called.

    Trump trump() const { return {trump_suit, trump_rank}; }
    bool is_partner(Seat player) const { return contains(partner_id, player); }
};

}  // namespace varnok::rules
