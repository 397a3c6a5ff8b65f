#pragma once

#include <optional>
#include <string_view>
#include <tuple>

#include "rules/gamerules/card.h"

namespace varnok::rules {

/// What is trump. The jokers and every card of `rank` always are.
struct Trump {
    /// Absent until trump is called. When jokers were called, no plain suit is trump.
    std::optional<Suit> suit{};
    Rank rank = LEAD_RANK;

    friend constexpr bool operator==(const Trump&, const Trump&) = default;
};

/// What a card follows with: all trumps form one group, every other card belongs to its suit.
enum class SuitGroup : std::uint8_t { spades, hearts, clubs, diamonds, trump };

/// The suit's text, or "TRUMP".
std::string_view to_string(SuitGroup group);

/// The suit of a plain group; absent for the trumps.
constexpr std::optional<Suit> plain_suit(SuitGroup group) {
    if (group == SuitGroup::trump) return std::nullopt;
    return static_cast<Suit>(group);
}

/// A joker or a card of the trump rank: trump whatever is called.
constexpr bool is_permanent_trump(Card card, Trump trump) {
    return is_joker(card) || card.rank == trump.rank;
}

constexpr bool is_trump(Card card, Trump trump) {
    return is_permanent_trump(card, trump) || card.suit == trump.suit;
}

constexpr SuitGroup get_card_suit(Card card, Trump trump) {
    return is_trump(card, trump) ? SuitGroup::trump : static_cast<SuitGroup>(card.suit);
}

/// What a card gains in strength when its suit is trump.
inline constexpr int TRUMP_SUIT_BONUS = 100;

/// A card's strength, on a scale without a gap at the trump rank.
///
///                    plain   trump suit   other 7s   trump 7   BJ    RJ
///     a suit or none  1-12     101-112       113       114     115   116
///     jokers          1-12        -           13        -       14    15
constexpr int card_value(Card card, Trump trump) {
    const bool joker_trump = trump.suit && is_joker(*trump.suit);
    if (card.rank == Rank::red_joker) return joker_trump ? 15 : 116;
    if (card.rank == Rank::black_joker) return joker_trump ? 14 : 115;
    if (card.rank == trump.rank) return joker_trump ? 13 : card.suit == trump.suit ? 114 : 113;

    const int plain_value = static_cast<int>(card.rank) + (card.rank < trump.rank ? 1 : 0);
    return card.suit == trump.suit ? TRUMP_SUIT_BONUS + plain_value : plain_value;
}

/// Ascending on this key a hand reads trumps, ♠, ♥, ♣, ♦, each group strongest first.
constexpr std::tuple<int, int, int> card_sort_key(Card card, Trump trump) {
    const int value = -card_value(card, trump);
    if (is_trump(card, trump)) return {0, -1, value};

    const int suit_priority = static_cast<int>(SUITS.size()) - static_cast<int>(card.suit);
    return {1, -suit_priority, value};
}

// All sorts are stable: 7s of equal strength keep their order.

/// The cards in the order of `card_sort_key`.
Cards sorted_hand(Cards cards, Trump trump);
Cards strongest_first(Cards cards, Trump trump);
Cards weakest_first(Cards cards, Trump trump);

/// The greatest `card_value` among the cards, or 0 when there are none.
int highest_value(CardSpan cards, Trump trump);

/// The cards of one suit group, in their order.
Cards cards_in_group(CardSpan cards, SuitGroup group, Trump trump);

/// The cards of one suit group, strongest first.
Cards get_cards_of_suit(CardSpan cards, SuitGroup suit, Trump trump);

/// As above; asking for the trump suit selects every trump.
Cards get_cards_of_suit(CardSpan cards, Suit suit, Trump trump);

}  // namespace varnok::rules
