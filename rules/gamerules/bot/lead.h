#pragma once

#include <optional>

#include "rules/gamerules/pattern.h"
#include "rules/gamerules/player.h"

namespace varnok::rules::bot {

/// Opens a trick with the first that the hand offers of: a plain ace with its escort, a plain tractor,
/// pair or king, a trump tractor or pair without jokers, a suit that nobody else holds, the weakest material.
Cards choose_lead(const Player& player);

/// The first pair or tractor (`pattern_type`) by position in `candidates`, a tractor of three pairs before
/// one of two. The red jokers are kept back unless hardly anything else is left.
std::optional<Cards> try_play_pattern(CardSpan candidates, PatternKind pattern_type, Trump trump);

}  // namespace varnok::rules::bot
