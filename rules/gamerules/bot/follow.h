#pragma once

// The bot's ways to follow, one for each situation. `RuleBasedBot::play` picks among them.
// A `candidate` is the answer of `find_matching_pattern` and holds more cards than the lead.

#include "rules/gamerules/bot/follow_context.h"

namespace varnok::rules::bot {

/// A single, a pair or a tractor was led and the hand can match it within the led group.
Cards follow_matched(const FollowContext& context, const Cards& candidate);

/// The hand has enough cards of the led group, but not the lead's pair or tractor.
Cards follow_unmatched(const FollowContext& context, const Cards& candidate);

/// The hand has too few cards of the led group: the last `same_suit_count` of `candidate`.
Cards follow_short(const FollowContext& context, const Cards& candidate, std::size_t same_suit_count);

/// The hand is void in the led suit and holds trumps in the lead's shape.
Cards follow_with_trumps(const FollowContext& context, const Cards& candidate);

/// The hand is void in the led group and cannot take the trick.
Cards follow_with_discards(const FollowContext& context, const Cards& candidate);

/// A flush with the units `lead` was led and the hand holds cards of its group, given strongest first.
Cards follow_flush_in_suit(const FollowContext& context, const PairsTractors& lead,
                           const Cards& same_suit_cards);

/// A flush with the units `lead` was led and the hand is void in its group.
Cards follow_flush_when_void(const FollowContext& context, const PairsTractors& lead);

}  // namespace varnok::rules::bot
