#pragma once

#include <string_view>

#include "rules/gamerules/seat.h"
#include "rules/gamerules/trump.h"

namespace varnok::rules {

enum class FlushStatus : std::uint8_t { success, fail_single, fail_pair, fail_tractor };

/// The enumerator's name.
std::string_view to_string(FlushStatus status);

struct FlushVerdict {
    Cards cards;  ///< What the leader must lead: the whole flush, or the unit that failed.
    FlushStatus status;
};

/// A flush stands only if no other seat can beat its weakest single, its weakest loose pair or its
/// weakest shortest tractor from within the led group. They are tested in this order.
FlushVerdict is_valid_flush_lead(CardSpan lead_cards, Seat player_id, const Hands& hands, Trump trump);

}  // namespace varnok::rules
