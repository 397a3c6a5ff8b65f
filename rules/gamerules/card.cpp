/*
 * Builds the deck and translates ranks, suits and whole cards to and from their texts. Both
 * directions share two tables in which the position of a text is the numeric value of its
 * enumerator. Parsing reports unknown text as an empty optional, whereas formatting a value beyond
 * the table throws.
 */
#include "rules/gamerules/card.h"

#include <algorithm>

namespace varnok::rules {
namespace {

// The order must follow the enumerators of `Rank`, and `SUIT_TEXTS` those of `Suit`: a text out of
// place would change both formatting and parsing.
constexpr std::array<std::string_view, 15> RANK_TEXTS{"2",  "3", "4", "5", "6", "7",  "8", "9",
                                                      "10", "J", "Q", "K", "A", "BJ", "RJ"};
constexpr std::array<std::string_view, 6> SUIT_TEXTS{"♠", "♥", "♣", "♦", "BJ", "RJ"};

template <class Enum>
std::optional<Enum> parse(std::span<const std::string_view> texts, std::string_view text) {
    const auto found = std::ranges::find(texts, text);
    if (found == texts.end()) return std::nullopt;
    return static_cast<Enum>(found - texts.begin());
}

}  // namespace

Cards create_deck() {
    Cards deck;
    for (const Suit suit : SUITS) {
        for (const Rank rank : RANKS) deck.insert(deck.end(), 2, Card{rank, suit});
    }
    // Four suits of 13 ranks, twice each, make 104 cards; these bring the deck to 108.
    for (const Card joker : {BLACK_JOKER, RED_JOKER, BLACK_JOKER, RED_JOKER}) deck.push_back(joker);
    return deck;
}

std::string_view to_string(Rank rank) {
    return RANK_TEXTS.at(static_cast<std::size_t>(rank));
}

std::string_view to_string(Suit suit) {
    return SUIT_TEXTS.at(static_cast<std::size_t>(suit));
}

std::optional<Rank> parse_rank(std::string_view text) {
    return parse<Rank>(RANK_TEXTS, text);
}

std::optional<Suit> parse_suit(std::string_view text) {
    return parse<Suit>(SUIT_TEXTS, text);
}

std::optional<Card> parse_card(std::string_view rank, std::string_view suit) {
    const auto parsed_rank = parse_rank(rank);
    const auto parsed_suit = parse_suit(suit);
    if (!parsed_rank || !parsed_suit) return std::nullopt;

    const Card card{*parsed_rank, *parsed_suit};
    // A joker on either side requires equal texts, so "BJ" with "BJ" passes, while "BJ" with "RJ"
    // and "7" with "BJ" are refused.
    if ((is_joker(card) || is_joker(card.suit)) && rank != suit) return std::nullopt;
    return card;
}

}  // namespace varnok::rules
