/*
 * Compares a hand with a lead and collects the cards from which a follow is then chosen. The
 * hand's cards of the led group decide the path: enough of them are searched for exact matches,
 * too few are completed with fillers, and with none at all a plain lead has the trumps searched
 * instead. No final choice is made here; the other fields of the answer tell the caller how to
 * read `candidate`.
 */
#include "rules/gamerules/legal_follow.h"

#include <stdexcept>
#include <utility>

#include "common/log.h"
#include "rules/gamerules/card_list.h"
#include "rules/gamerules/combinations.h"
#include "rules/gamerules/exact_match.h"
#include "rules/gamerules/format.h"

namespace varnok::rules {
namespace {

/// Pairs stay out of the fillers when there are more than this many cards to spare.
constexpr std::size_t SPARE_CARDS_TO_KEEP_PAIRS = 5;

/// `source` is all of the led group or all trumps.
Cards matching_combinations(const Cards& source, PatternKind lead_pattern, CardSpan lead_cards, Trump trump) {
    // One card is enough to answer a single, so the source already is the list of matches.
    if (lead_pattern == PatternKind::single) return source;

    Cards result;
    const auto keep_match = [&](CardSpan cards) {
        if (is_exact_pattern_match(lead_pattern, lead_cards, cards, trump)) {
            // Matches are appended without separators, to be read in steps of the lead's size:
            // with one pair led, a source that holds two pairs gives 4 cards.
            result.insert(result.end(), cards.begin(), cards.end());
        }
        // True even after a match, so that the search goes on to the remaining combinations.
        return true;
    };
    if (lead_pattern == PatternKind::pairs || lead_pattern == PatternKind::tractor) {
        for_each_combination_of_pairs(source, lead_cards.size(), keep_match);
    } else {
        for_each_combination(source, lead_cards.size(), keep_match);
    }
    return result;
}

// Drops cards worth keeping while enough others stay, and tests the current size before each step
// because the previous one may have shrunk it. With 10 cards for 3 places, a tractor of two pairs
// goes since 10 > 3 + 4; if 6 cards are then left, the pairs stay since 6 is not above 3 + 5.
Cards select_fillers(Cards remaining, std::size_t num_needed, Trump trump) {
    const auto [pairs, tractors] = get_pairs_tractors(remaining, trump);
    for (const Tractor& tractor : tractors) {
        if (remaining.size() > num_needed + 2 * tractor.size()) remaining = without(remaining, tractor);
    }
    if (remaining.size() > num_needed + SPARE_CARDS_TO_KEEP_PAIRS) remaining = without(remaining, pairs);
    // This step has no lower bound: of 3 cards for 2 places, two of them trumps, just 1 comes
    // back.
    if (remaining.size() > num_needed)
        std::erase_if(remaining, [&](Card card) { return is_trump(card, trump); });
    return remaining;
}

FollowAnswer answer_when_void(CardSpan hand, PatternKind lead_pattern, CardSpan lead_cards, Trump trump) {
    Cards whole_hand(hand.begin(), hand.end());
    // The hand has no card of the led group, so against a trump lead it has no trumps to search
    // and can only discard.
    if (is_trump(lead_cards.front(), trump)) {
        return {.candidate = select_fillers(std::move(whole_hand), lead_cards.size(), trump)};
    }

    const Cards trump_cards = cards_in_group(hand, SuitGroup::trump, trump);
    const Cards matches = matching_combinations(trump_cards, lead_pattern, lead_cards, trump);
    if (matches.empty()) return {.candidate = std::move(whole_hand)};
    return {.matched_pattern = true,
            .candidate = concat({matches, without(std::move(whole_hand), trump_cards)})};
}

}  // namespace

FollowAnswer find_matching_pattern(CardSpan hand, CardSpan lead_cards, Trump trump) {
    if (lead_cards.empty()) throw std::invalid_argument("a follow needs a lead card");

    const PatternKind lead_pattern = detect_pattern(lead_cards, trump);
    // The first card stands for the whole lead, which holds only if the lead is of one suit group.
    const SuitGroup lead_suit = get_card_suit(lead_cards.front(), trump);
    LIB_LOG(debug, "Lead cards: {}, Pattern: {}, lead suit: {}", lead_cards, lead_pattern, lead_suit);

    Cards same_suit_cards = cards_in_group(hand, lead_suit, trump);
    const std::size_t count = same_suit_cards.size();
    if (count == 0) return answer_when_void(hand, lead_pattern, lead_cards, trump);

    if (count < lead_cards.size()) {
        Cards others = without({hand.begin(), hand.end()}, same_suit_cards);
        // Fillers cover just the gap: a lead of 4 against 1 card of the led group asks for 3.
        const Cards fillers = select_fillers(std::move(others), lead_cards.size() - count, trump);
        return {SuitMatch::shorter, false, count, concat({fillers, same_suit_cards})};
    }

    Cards matches = matching_combinations(same_suit_cards, lead_pattern, lead_cards, trump);
    if (matches.empty()) return {SuitMatch::enough, false, count, std::move(same_suit_cards)};
    return {SuitMatch::enough, true, count, std::move(matches)};
}

std::string_view to_string(SuitMatch match) {
    switch (match) {
        case SuitMatch::enough: return "enough";
        case SuitMatch::shorter: return "shorter";
        case SuitMatch::none: break;
    }
    return "None";
}

std::string pattern_text(const FollowAnswer& answer) {
    if (answer.matched_suit == SuitMatch::shorter) return std::to_string(answer.same_suit_count);
    return std::string(flag_text(answer.matched_pattern));
}

}  // namespace varnok::rules
