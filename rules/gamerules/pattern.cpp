/*
 * Breaks cards into pairs and tractors and names the pattern they form. Pairs are found first and
 * sorted by strength, tractors are then cut from that sorted list, and the pattern follows from
 * which units exist and whether cards are left outside them. Suit group and strength depend on the
 * trump, so the same cards can form another pattern under another trump.
 */
#include "rules/gamerules/pattern.h"

#include <algorithm>
#include <utility>

#include "rules/gamerules/card_list.h"

namespace varnok::rules {
namespace {

constexpr std::size_t MAX_TRACTOR_PAIRS = 3;

// Pairs of equal value do not chain, as the difference must be exactly 1.
bool are_neighbours(Card higher, Card lower, Trump trump) {
    return get_card_suit(higher, trump) == get_card_suit(lower, trump) &&
           card_value(higher, trump) == card_value(lower, trump) + 1;
}

// Needs `pairs` sorted strongest first, since only adjacent entries are compared. Values 9, 8, 7,
// 6, 5 in one group give the tractors 9-8-7 and 6-5. `run` starts at 1, so each pass consumes at
// least one pair and the loop ends.
Tractors find_tractors(CardSpan pairs, Trump trump) {
    Tractors tractors;
    while (!pairs.empty()) {
        const std::size_t longest = std::min(pairs.size(), MAX_TRACTOR_PAIRS);
        std::size_t run = 1;
        while (run < longest && are_neighbours(pairs[run - 1], pairs[run], trump)) ++run;

        if (run > 1) tractors.emplace_back(pairs.begin(), pairs.begin() + static_cast<std::ptrdiff_t>(run));
        pairs = pairs.subspan(run);
    }
    return tractors;
}

}  // namespace

std::string_view to_string(PatternKind kind) {
    using enum PatternKind;
    switch (kind) {
        case invalid: break;
        case single: return "single";
        case junk: return "junk";
        case pairs: return "pairs";
        case tractor: return "tractor";
        case flush_singles_only: return "flush_singles_only";
        case flush_singles_pairs: return "flush_singles_pairs";
        case flush_singles_tractors: return "flush_singles_tractors";
        case flush_singles_pairs_tractors: return "flush_singles_pairs_tractors";
        case flush_pairs_only: return "flush_pairs_only";
        case flush_tractors_only: return "flush_tractors_only";
        case flush_pairs_tractors: return "flush_pairs_tractors";
    }
    return "invalid";
}

Cards get_pairs(CardSpan cards, Trump trump) {
    Cards pairs;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // A card counts when an equal one comes later. The second test keeps a card with three or
        // more copies from being listed twice.
        if (contains(cards.subspan(i + 1), cards[i]) && !contains(pairs, cards[i])) pairs.push_back(cards[i]);
    }
    return sorted_hand(std::move(pairs), trump);
}

Cards get_pairs_duplicated(CardSpan cards, Trump trump) {
    return paired(get_pairs(cards, trump));
}

PairsTractors get_pairs_tractors(CardSpan cards, Trump trump) {
    Cards pairs = get_pairs(cards, trump);
    // Must run before `pairs` is moved out below, as it reads that list through a span.
    Tractors tractors = find_tractors(pairs, trump);
    return {std::move(pairs), std::move(tractors)};
}

// True for an empty list, where the lambda and its `front()` never run; `is_valid_lead` therefore
// tests for emptiness itself.
bool is_one_group(CardSpan cards, Trump trump) {
    return std::ranges::all_of(
        cards, [&](Card card) { return get_card_suit(card, trump) == get_card_suit(cards.front(), trump); });
}

PatternKind detect_pattern(CardSpan cards, Trump trump) {
    using enum PatternKind;
    if (cards.empty()) return invalid;
    if (cards.size() == 1) return single;
    if (!is_one_group(cards, trump)) return junk;
    if (cards.size() == 2) return cards[0] == cards[1] ? pairs : flush_singles_only;

    const PairsTractors units = get_pairs_tractors(cards, trump);
    const bool has_singles =
        !std::ranges::all_of(cards, [&](Card card) { return contains(units.pairs, card); });
    // `units.pairs` also counts the pairs inside tractors, so a surplus means loose ones: three
    // pairs with one tractor of two give 2 < 3.
    const bool has_loose_pairs = flatten(units.tractors).size() < units.pairs.size();

    if (has_singles) {
        if (units.pairs.empty()) return flush_singles_only;
        if (units.tractors.empty()) return flush_singles_pairs;
        return has_loose_pairs ? flush_singles_pairs_tractors : flush_singles_tractors;
    }
    if (units.tractors.empty()) return units.pairs.size() == 1 ? pairs : flush_pairs_only;
    if (has_loose_pairs) return flush_pairs_tractors;
    // Six neighbouring pairs are cut into two tractors of three and end here as
    // `flush_tractors_only`; four leave a loose pair and have already returned
    // `flush_pairs_tractors`.
    return units.tractors.size() == 1 ? tractor : flush_tractors_only;
}

bool is_valid_lead(CardSpan cards, Trump trump) {
    return !cards.empty() && is_one_group(cards, trump);
}

}  // namespace varnok::rules
