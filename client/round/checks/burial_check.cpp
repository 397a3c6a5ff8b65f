/*
 * Judges a burial by its count and by the copies of the called card in the selection and in the
 * whole hand.
 */
#include "client/round/checks/burial_check.h"

#include "rules/gamerules/card_list.h"
#include "rules/gamerules/seat.h"

namespace varnok {

bool check_baguo(rules::CardSpan hand, rules::Card called_card) {
    return std::ranges::count(hand, called_card) >= 2;
}

std::optional<BurialRefusal> check_burial(rules::CardSpan selected, rules::CardSpan hand,
                                          rules::Card called_card, bool is_host) {
    if (selected.size() != rules::BOTTOM_SIZE) return BurialRefusal::wrong_count;
    if (check_baguo(selected, called_card)) return BurialRefusal::both_called_cards;
    // Just one copy can be selected here, as two were refused above. `hand` still includes it, so
    // two there leave the host one.
    if (is_host && rules::contains(selected, called_card) && !check_baguo(hand, called_card)) {
        return BurialRefusal::last_called_card;
    }
    return std::nullopt;
}

}  // namespace varnok
