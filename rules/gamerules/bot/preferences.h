#pragma once

// The bot chooses by lining its cards up, the ones it would rather keep in front, and playing from the end.

#include <algorithm>
#include <concepts>
#include <utility>

#include "rules/gamerules/card_list.h"
#include "rules/gamerules/trump.h"

namespace varnok::rules::bot {

/// The `card_value` of a plain king and ace.
inline constexpr int KING_VALUE = 11;
inline constexpr int ACE_VALUE = 12;

/// A king or a ten: the points that the bot guards from its opponents.
constexpr bool is_ten_pointer(Card card) {
    return std::ranges::find(POINT_CARDS, card.rank) != POINT_CARDS.end();
}

/// A five, a ten or a king.
constexpr bool has_points(Card card) {
    return point_value(card) > 0;
}

constexpr bool is_ace(Card card) {
    return card.rank == Rank::ace;
}

constexpr bool is_ace_or_king(Card card) {
    return is_ace(card) || card.rank == Rank::king;
}

/// An ace of any suit, a card of the trump rank or a joker.
constexpr bool is_top_card(Card card, Trump trump) {
    return is_ace(card) || is_permanent_trump(card, trump);
}

inline Cards permanent_trumps(CardSpan cards, Trump trump) {
    return select(cards, [trump](Card card) { return is_permanent_trump(card, trump); });
}

inline Cards plain_cards(CardSpan cards, Trump trump) {
    return reject(cards, [trump](Card card) { return is_trump(card, trump); });
}

inline Cards stronger_than(int value, CardSpan cards, Trump trump) {
    return select(cards, [=](Card card) { return card_value(card, trump) > value; });
}

/// The `count` weakest cards, strongest first.
inline Cards weakest(std::size_t count, Cards cards, Trump trump) {
    return last(count, strongest_first(std::move(cards), trump));
}

/// The line-up that parts with the `points` last: they lead in their order, the others follow strongest
/// first.
Cards keeping(std::predicate<Card> auto points, CardSpan cards, Trump trump) {
    return concat({select(cards, points), strongest_first(reject(cards, points), trump)});
}

/// The line-up that parts with the `points` first: they follow the others, which stand strongest first.
Cards giving(std::predicate<Card> auto points, CardSpan cards, Trump trump) {
    return concat({strongest_first(reject(cards, points), trump), select(cards, points)});
}

/// `chosen`, brought up to `count` cards by putting the weakest of `pool` in front of it. The second copy
/// of a chosen card is never added.
inline Cards topped_up(Cards chosen, std::size_t count, const Cards& pool, Trump trump) {
    if (chosen.size() >= count) return chosen;
    return concat({weakest(count - chosen.size(), without(pool, chosen), trump), chosen});
}

}  // namespace varnok::rules::bot
