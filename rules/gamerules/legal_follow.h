#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "rules/gamerules/trump.h"

namespace varnok::rules {

/// How many cards of the led suit group a hand holds, against the size of the lead.
enum class SuitMatch : std::uint8_t { enough, shorter, none };

/// The cards that a follow may draw on. What `candidate` holds depends on the case:
///
///     enough, matched   every combination that matches the lead exactly, one after the other
///     enough            the hand's cards of the led group
///     shorter           fillers, then the `same_suit_count` cards of the led group, which must be played
///     none, matched     every matching combination of trumps, then the plain cards
///     none              the hand; against a trump lead only its fillers
///
/// Fillers are the other cards, less the tractors, pairs and trumps that seem worth keeping. There may
/// be too few of them to complete a follow.
struct FollowAnswer {
    SuitMatch matched_suit = SuitMatch::none;
    bool matched_pattern = false;
    std::size_t same_suit_count = 0;
    Cards candidate;
};

/// `lead_cards` must not be empty. For a flush the search is exhaustive and so is the answer, which
/// grows exponentially with the lead; a single, a pair or a tractor is cheap.
FollowAnswer find_matching_pattern(CardSpan hand, CardSpan lead_cards, Trump trump);

/// "enough", "shorter" or "None".
std::string_view to_string(SuitMatch match);

/// How log lines show `matched_pattern`: "True" or "False", but for a shorter hand its count.
std::string pattern_text(const FollowAnswer& answer);

}  // namespace varnok::rules
