/*
 * Decides whether a response is built like the lead, without comparing strength. Simple patterns
 * must be of the same kind, while a flush is broken into pairs and tractors that the response has
 * to cover. Tractors are covered by a recursive search that cuts one segment for each length the
 * lead requires.
 */
#include "rules/gamerules/exact_match.h"

#include <utility>

namespace varnok::rules {
namespace {

/// Removes `length` pairs of `tractor` from `start` on, and returns them.
Tractor cut_segment(Tractor& tractor, std::size_t start, std::size_t length) {
    const auto begin = tractor.begin() + static_cast<std::ptrdiff_t>(start);
    const auto end = begin + static_cast<std::ptrdiff_t>(length);
    // A tractor lists one card for each pair, so `length` counts pairs. The segment is copied
    // before the erase, which invalidates both iterators.
    Tractor segment(begin, end);
    tractor.erase(begin, end);
    return segment;
}

bool covers_units(const PairsTractors& response, const PairsTractors& lead) {
    if (response.pairs.size() < lead.pairs.size()) return false;
    // A lead without tractors must be accepted here: its empty list of lengths would give an empty
    // split, which reads the same as no match.
    return lead.tractors.empty() || !find_tractor_follow_response(lead.tractors, response.tractors).empty();
}

}  // namespace

std::vector<Tractors> split_tractor_by_lengths(const Tractors& response_tractors,
                                               std::span<const std::size_t> lengths) {
    // No lengths left means one complete, empty split. Returning no split at all would leave the
    // callers up the recursion with nothing to extend.
    if (lengths.empty()) return {Tractors{}};

    std::vector<Tractors> results;
    for (std::size_t i = 0; i < response_tractors.size(); ++i) {
        for (std::size_t start = 0; start + lengths.front() <= response_tractors[i].size(); ++start) {
            // Each cut works on its own copy, so the next lengths draw only on what this cut
            // leaves. A tractor of three pairs and a length of two gives starts 0 and 1.
            Tractors remainder = response_tractors;
            const Tractor segment = cut_segment(remainder[i], start, lengths.front());
            for (Tractors& split : split_tractor_by_lengths(remainder, lengths.subspan(1))) {
                split.insert(split.begin(), segment);
                results.push_back(std::move(split));
            }
        }
    }
    return results;
}

Tractors find_tractor_follow_response(const Tractors& lead_tractors, const Tractors& candidate_tractors) {
    std::vector<std::size_t> target_lengths;
    for (const Tractor& tractor : lead_tractors) target_lengths.push_back(tractor.size());

    std::vector<Tractors> matches = split_tractor_by_lengths(candidate_tractors, target_lengths);
    return matches.empty() ? Tractors{} : std::move(matches.front());
}

bool is_exact_pattern_match(PatternKind lead_pattern, CardSpan lead_cards, CardSpan response_cards,
                            Trump trump) {
    // Equal sizes and a response that is not empty make both `front` calls below valid.
    if (response_cards.empty() || response_cards.size() != lead_cards.size()) return false;
    if (!is_one_group(response_cards, trump)) return false;

    // The whole response is in one group by now, so its first card speaks for all. Trumps may
    // answer any lead.
    const SuitGroup group = get_card_suit(response_cards.front(), trump);
    if (group != SuitGroup::trump && group != get_card_suit(lead_cards.front(), trump)) return false;

    if (!is_flush(lead_pattern)) return detect_pattern(response_cards, trump) == lead_pattern;
    return covers_units(get_pairs_tractors(response_cards, trump), get_pairs_tractors(lead_cards, trump));
}

}  // namespace varnok::rules
