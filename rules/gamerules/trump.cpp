/*
 * Orders and filters cards by the strength and suit group that the header computes for a given
 * trump. The sorts differ only in the key they pass on, and the suit selections filter by group
 * before they sort.
 */
#include "rules/gamerules/trump.h"

#include <algorithm>
#include <utility>

#include "rules/gamerules/card_list.h"

namespace varnok::rules {

std::string_view to_string(SuitGroup group) {
    const auto suit = plain_suit(group);
    return suit ? to_string(*suit) : "TRUMP";
}

Cards sorted_hand(Cards cards, Trump trump) {
    return sorted_by(std::move(cards), [trump](Card card) { return card_sort_key(card, trump); });
}

// Negating the value makes the ascending sort run downwards while equal cards keep their order;
// reversing a weakest-first list would swap them.
Cards strongest_first(Cards cards, Trump trump) {
    return sorted_by(std::move(cards), [trump](Card card) { return -card_value(card, trump); });
}

Cards weakest_first(Cards cards, Trump trump) {
    return sorted_by(std::move(cards), [trump](Card card) { return card_value(card, trump); });
}

int highest_value(CardSpan cards, Trump trump) {
    int highest = 0;
    for (const Card card : cards) highest = std::max(highest, card_value(card, trump));
    return highest;
}

Cards cards_in_group(CardSpan cards, SuitGroup group, Trump trump) {
    return select(cards, [=](Card card) { return get_card_suit(card, trump) == group; });
}

Cards get_cards_of_suit(CardSpan cards, SuitGroup suit, Trump trump) {
    // With hearts as trump, get_card_suit files every heart under trump, so asking for the hearts
    // group itself would find nothing.
    const bool is_trump_suit = trump.suit && plain_suit(suit) == trump.suit;
    return strongest_first(cards_in_group(cards, is_trump_suit ? SuitGroup::trump : suit, trump), trump);
}

Cards get_cards_of_suit(CardSpan cards, Suit suit, Trump trump) {
    // The cast relies on SuitGroup giving the four plain suits the same values as Suit.
    if (!is_joker(suit)) return get_cards_of_suit(cards, static_cast<SuitGroup>(suit), trump);
    return suit == trump.suit ? get_cards_of_suit(cards, SuitGroup::trump, trump) : Cards{};
}

}  // namespace varnok::rules
