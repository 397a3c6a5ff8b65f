#pragma once

// Order-keeping operations on lists of cards. Cards compare by value, so a test or an exclusion
// treats the two copies of a card alike unless it says that it counts copies.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "rules/gamerules/card.h"

namespace varnok::rules {

inline bool contains(CardSpan cards, Card card) {
    return std::ranges::find(cards, card) != cards.end();
}

/// Whether `hand` holds all of `cards`, copies counted.
bool holds_all(CardSpan hand, CardSpan cards);

/// Takes the first copy of each of `cards` out of `hand`. A card that is not held is skipped.
void remove_cards(Cards& hand, CardSpan cards);

/// The cards equal to none of `excluded`.
Cards without(Cards cards, CardSpan excluded);

/// The first or last `count` cards, or all of them when there are fewer.
Cards first(std::size_t count, Cards cards);
Cards last(std::size_t count, Cards cards);

/// The lists one after the other.
Cards concat(std::initializer_list<CardSpan> lists);
Cards flatten(std::span<const Cards> lists);

/// Both copies of each pair card, side by side: A A K K.
Cards paired(CardSpan pair_cards);

/// Both copies of each pair card, the list following itself: A K A K.
Cards doubled(CardSpan pair_cards);

Cards select(CardSpan cards, std::predicate<Card> auto wanted) {
    Cards selected;
    selected.reserve(cards.size());
    std::ranges::copy_if(cards, std::back_inserter(selected), wanted);
    return selected;
}

Cards reject(CardSpan cards, std::predicate<Card> auto unwanted) {
    return select(cards, [&](Card card) { return !unwanted(card); });
}

/// A stable sort, ascending on `key`. Hands are short and mostly in order already, so an insertion
/// sort does better than `std::stable_sort`, which allocates a buffer on every call.
Cards sorted_by(Cards cards, std::invocable<Card> auto key) {
    for (std::size_t next = 1; next < cards.size(); ++next) {
        const Card card = cards[next];
        const auto card_key = key(card);
        std::size_t place = next;
        for (; place > 0 && card_key < key(cards[place - 1]); --place) cards[place] = cards[place - 1];
        cards[place] = card;
    }
    return cards;
}

}  // namespace varnok::rules
