/*
 * Implements the list operations that the card rules are composed of. Most take their list by
 * value and return it changed, so the caller's own list stays as it was unless moved in;
 * `remove_cards` alone edits in place.
 */
#include "rules/gamerules/card_list.h"

namespace varnok::rules {

bool holds_all(CardSpan hand, CardSpan cards) {
    // Counting both sides makes A A fail against a hand with one ace. An empty `cards` is always
    // held.
    return std::ranges::all_of(
        cards, [&](Card card) { return std::ranges::count(cards, card) <= std::ranges::count(hand, card); });
}

void remove_cards(Cards& hand, CardSpan cards) {
    for (const Card card : cards) {
        // The search starts afresh for each card, because erasing invalidates iterators, and a
        // card listed twice loses both copies.
        if (const auto held = std::ranges::find(hand, card); held != hand.end()) hand.erase(held);
    }
}

Cards without(Cards cards, CardSpan excluded) {
    // One ace in `excluded` removes both copies of it, unlike `remove_cards`.
    std::erase_if(cards, [&](Card card) { return contains(excluded, card); });
    return cards;
}

Cards first(std::size_t count, Cards cards) {
    if (cards.size() > count) cards.resize(count);
    return cards;
}

Cards last(std::size_t count, Cards cards) {
    if (cards.size() > count) cards.erase(cards.begin(), cards.end() - static_cast<std::ptrdiff_t>(count));
    return cards;
}

Cards concat(std::initializer_list<CardSpan> lists) {
    std::size_t size = 0;
    for (const CardSpan list : lists) size += list.size();

    // The result is a new list, so a caller may assign it to one of the lists it was joined from.
    Cards cards(size);
    auto end = cards.begin();
    for (const CardSpan list : lists) end = std::ranges::copy(list, end).out;
    return cards;
}

Cards flatten(std::span<const Cards> lists) {
    Cards cards;
    for (const Cards& list : lists) cards.insert(cards.end(), list.begin(), list.end());
    return cards;
}

Cards paired(CardSpan pair_cards) {
    Cards cards;
    cards.reserve(2 * pair_cards.size());
    for (const Card card : pair_cards) cards.insert(cards.end(), 2, card);
    return cards;
}

Cards doubled(CardSpan pair_cards) {
    return concat({pair_cards, pair_cards});
}

}  // namespace varnok::rules
