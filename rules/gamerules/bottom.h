#pragma once

#include <optional>

#include "rules/gamerules/trump.h"

namespace varnok::rules {

struct HandAndBottom {
    Cards hand;  ///< In the order of `card_sort_key`.
    Cards bottom;
};

/// The hand with the bottom added, and an empty bottom.
HandAndBottom pickup_bottom(CardSpan current_hand, CardSpan bottom_cards, Trump trump = {});

/// The eight cards that a computer player buries out of the sorted hand that `pickup_bottom` gave it.
///
/// With `is_baguo` the host, who holds both copies of the called card, buries one of them along with
/// seven cards that come from the called suit as far as it goes.
/// @throws std::invalid_argument when `is_baguo` comes without a `called_suit`.
HandAndBottom discard_bottom(CardSpan hand, Trump trump = {}, bool is_baguo = false,
                             std::optional<Suit> called_suit = std::nullopt);

}  // namespace varnok::rules
