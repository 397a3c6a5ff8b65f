#pragma once

#include <cstddef>
#include <functional>

#include "rules/gamerules/card.h"

namespace varnok::rules {

/// Sees one combination, its cards in the order of the source, and returns whether the search goes on.
using CombinationVisitor = std::function<bool(CardSpan)>;

/// Visits every choice of `size` cards, in lexicographic order of their positions.
void for_each_combination(CardSpan source, std::size_t size, const CombinationVisitor& visit);

/// Visits, in the same order, only the combinations that consist of whole pairs. No other can be a pair
/// or a tractor, and a full hand has at most 220 of these among its 177,100 combinations of six cards.
void for_each_combination_of_pairs(CardSpan source, std::size_t size, const CombinationVisitor& visit);

}  // namespace varnok::rules
