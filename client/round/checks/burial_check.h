#pragma once

#include <optional>

#include "rules/gamerules/card.h"

namespace varnok {

/// Why a selection may not become the bottom.
enum class BurialRefusal {
    wrong_count,
    both_called_cards,
    last_called_card,  ///< Holding the called card is what makes the host a defender.
};

/// Whether the cards hold both copies of the called card.
bool check_baguo(rules::CardSpan hand, rules::Card called_card);

/// Nothing when `selected`, taken from `hand`, may be buried.
std::optional<BurialRefusal> check_burial(rules::CardSpan selected, rules::CardSpan hand,
                                          rules::Card called_card, bool is_host);

}  // namespace varnok
