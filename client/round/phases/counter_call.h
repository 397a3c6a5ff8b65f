#pragma once

#include "rules/gamerules/card.h"

namespace varnok {

class Turn;
struct Round;

/// Up to two laps in which a pair of 7s or jokers, stronger than the last, changes trump and takes the
/// bottom. The host stays the host. False when a baguo meets no counter-call, which ends the round.
bool run_counter_calls(Round& round, Turn& turn, bool is_baguo);

/// The person counter-calls with `code`, which is on offer; the countdown does the rest.
void counter_call_as_human(Round& round, rules::Suit code);

}  // namespace varnok
