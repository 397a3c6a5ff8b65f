#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace varnok::rules {

// clang-format off
enum class Rank : std::uint8_t {
    two, three, four, five, six, seven, eight, nine, ten, jack, queen, king, ace,
    black_joker, red_joker,
};

/// Anything that can be called as trump: the four suits, and the two jokers, each a suit of its own.
enum class Suit : std::uint8_t { spades, hearts, clubs, diamonds, black_joker, red_joker };

inline constexpr std::array RANKS{
    Rank::two, Rank::three, Rank::four, Rank::five, Rank::six, Rank::seven, Rank::eight,
    Rank::nine, Rank::ten, Rank::jack, Rank::queen, Rank::king, Rank::ace,
};
// clang-format on
inline constexpr std::array SUITS{Suit::spades, Suit::hearts, Suit::clubs, Suit::diamonds};
inline constexpr std::array JOKERS{Suit::black_joker, Suit::red_joker};

/// `SUITS` followed by `JOKERS`: the order of the calling buttons.
inline constexpr std::array CALLING_SUITS{SUITS[0], SUITS[1], SUITS[2], SUITS[3], JOKERS[0], JOKERS[1]};

/// The trump rank of every round.
inline constexpr Rank LEAD_RANK = Rank::seven;

/// The ranks worth ten points.
inline constexpr std::array POINT_CARDS{Rank::king, Rank::ten};

/// The deck holds every card twice, and the two copies are interchangeable.
struct Card {
    Rank rank{};
    Suit suit{};

    friend constexpr bool operator==(Card, Card) = default;
};

inline constexpr Card BLACK_JOKER{Rank::black_joker, Suit::black_joker};
inline constexpr Card RED_JOKER{Rank::red_joker, Suit::red_joker};

/// A hand, a play or the bottom. The order of the cards is part of every result.
using Cards = std::vector<Card>;
using CardSpan = std::span<const Card>;

constexpr bool is_joker(Suit suit) {
    return suit >= Suit::black_joker;
}

constexpr bool is_joker(Card card) {
    return card.rank >= Rank::black_joker;
}

/// 5 for a five, 10 for a ten or a king, otherwise 0.
constexpr int point_value(Card card) {
    if (card.rank == Rank::five) return 5;
    return card.rank == Rank::ten || card.rank == Rank::king ? 10 : 0;
}

/// The 108 cards, unshuffled: suit by suit from the twos up, each card twice, then the four jokers.
Cards create_deck();

/// "2" to "10", "J", "Q", "K", "A", "BJ" or "RJ".
std::string_view to_string(Rank rank);

/// "♠", "♥", "♣", "♦", "BJ" or "RJ".
std::string_view to_string(Suit suit);

std::optional<Rank> parse_rank(std::string_view text);
std::optional<Suit> parse_suit(std::string_view text);

/// The card with these two texts, if the deck holds one. A joker has its code in both places.
std::optional<Card> parse_card(std::string_view rank, std::string_view suit);

}  // namespace varnok::rules
