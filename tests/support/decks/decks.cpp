/*
 * Builds decks whose order decides what each seat is dealt. The cards named in a `Stack` are taken
 * out of a fixed shuffle, and the rest of that shuffle fills the gaps, so equal stacks give equal
 * decks.
 */
#include "tests/support/decks/decks.h"

#include <stdexcept>

#include "rules/gamerules/card_list.h"
#include "rules/gamerules/random.h"
#include "tests/rules/notation.h"

namespace varnok::test {

using namespace rules;

Cards stacked_deck(const Stack& stack) {
    Hands hands;
    std::ranges::transform(stack.hands, hands.begin(), cards);
    Cards bottom = cards(stack.bottom);

    Cards rest = seeded_deck(0);
    const Cards named = concat({flatten(hands), bottom});
    if (!holds_all(rest, named)) throw std::invalid_argument("a card is named more than twice");
    remove_cards(rest, named);

    for (const Card card : select(rest, [](Card each) { return is_permanent_trump(each, NO_TRUMP); })) {
        std::ranges::min_element(hands, {}, [&](const Cards& hand) {
            // A hand that already holds the same card counts as full, so its twin goes to the
            // shortest of the others.
            return contains(hand, card) ? HAND_SIZE : hand.size();
        })->push_back(card);
        remove_cards(rest, Cards{card});
    }

    const auto fill = [&](Cards& pile, std::size_t size) {
        for (; pile.size() < size; rest.pop_back()) pile.push_back(rest.back());
    };
    for (Cards& hand : hands) fill(hand, HAND_SIZE);
    fill(bottom, BOTTOM_SIZE);

    Cards deck;
    // Dealing goes round the table: first card 0 of every hand, then card 1, with the bottom last.
    for (std::size_t lap = 0; lap < HAND_SIZE; ++lap) {
        for (const Cards& hand : hands) deck.push_back(hand[lap]);
    }
    return concat({deck, bottom});
}

Cards seeded_deck(unsigned seed) {
    Cards deck = create_deck();
    std::ranges::shuffle(deck, Random(seed));
    return deck;
}

}  // namespace varnok::test
