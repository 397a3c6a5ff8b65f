#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "rules/gamerules/pattern.h"

namespace varnok::rules {

/// Every way to cut segments of the given lengths out of the tractors, depth first: earlier tractors
/// before later ones, stronger segments before weaker ones. A split has one segment for each length.
std::vector<Tractors> split_tractor_by_lengths(const Tractors& response_tractors,
                                               std::span<const std::size_t> lengths);

/// The first split of `candidate_tractors` into the lengths of the lead's; empty when there is none.
Tractors find_tractor_follow_response(const Tractors& lead_tractors, const Tractors& candidate_tractors);

/// Whether the response has the lead's structure, and so may take the trick: as many cards, all of the
/// led group or all trumps, with at least the lead's pairs and tractors.
/// `lead_pattern` is the kind of `lead_cards`.
bool is_exact_pattern_match(PatternKind lead_pattern, CardSpan lead_cards, CardSpan response_cards,
                            Trump trump);

}  // namespace varnok::rules
