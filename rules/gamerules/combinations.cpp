#include "rules/gamerules/combinations.h"

#include "rules/gamerules/card_list.h"

namespace varnok::rules {
namespace {

/// Completes `chosen` with `missing` more cards of `rest` in every way. False once the visitor has had
/// enough.
bool extend(Cards& chosen, CardSpan rest, std::size_t missing, const CombinationVisitor& visit) {
    if (missing == 0) return visit(chosen);

    for (; rest.size() >= missing; rest = rest.subspan(1)) {
        chosen.push_back(rest.front());
        if (!extend(chosen, rest.subspan(1), missing - 1, visit)) return false;
        chosen.pop_back();
    }
    return true;
}

}  // namespace

void for_each_combination(CardSpan source, std::size_t size, const CombinationVisitor& visit) {
    Cards chosen;
    extend(chosen, source, size, visit);
}

void for_each_combination_of_pairs(CardSpan source, std::size_t size, const CombinationVisitor& visit) {
    // Two combinations are ordered by the first position that only one of them has, which is always the
    // first copy of a pair. So choosing among the first copies keeps the lexicographic order.
    Cards first_copies;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (contains(source.subspan(i + 1), source[i])) first_copies.push_back(source[i]);
    }
    for_each_combination(first_copies, size / 2, [&](CardSpan pair_cards) {
        return visit(select(source, [&](Card card) { return contains(pair_cards, card); }));
    });
}

}  // namespace varnok::rules
