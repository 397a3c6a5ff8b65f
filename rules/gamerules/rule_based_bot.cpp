/*
 * Chooses the cards that a computer seat plays. An empty trick asks for a lead; otherwise a
 * context is built from the seat and the trick, and the lead's pattern sends it down one of two
 * paths, for flushes or for single units. The choice of either path passes through a last step
 * that fits it to the lead's size.
 */
#include "rules/gamerules/rule_based_bot.h"

#include <utility>

#include "common/log.h"
#include "rules/gamerules/bot/follow.h"
#include "rules/gamerules/bot/lead.h"
#include "rules/gamerules/bot/preferences.h"
#include "rules/gamerules/format.h"
#include "rules/gamerules/legal_follow.h"

namespace varnok::rules {
namespace {

using namespace bot;

// Splits the lead into its units and does without `find_matching_pattern`, whose exhaustive search
// grows exponentially for a flush.
Cards follow_flush(const FollowContext& context) {
    const PairsTractors lead = get_pairs_tractors(context.lead_cards, context.trump);
    LIB_LOG(debug, "leads flush pattern: {}, pairs: {}, tractors: {}", context.lead_pattern, lead.pairs,
            lead.tractors);

    const Cards same_suit_cards = get_cards_of_suit(context.self.hand, context.lead_suit, context.trump);
    return same_suit_cards.empty() ? follow_flush_when_void(context, lead)
                                   : follow_flush_in_suit(context, lead, same_suit_cards);
}

/// Follows a single, a pair or a tractor.
Cards follow_unit(const FollowContext& context) {
    const Seat player_id = context.self.player_id;
    const FollowAnswer answer = find_matching_pattern(context.self.hand, context.lead_cards, context.trump);
    const auto& [matched_suit, matched_pattern, same_suit_count, candidate] = answer;
    LIB_LOG(debug, "Player {} matched suit: {}, pattern: {}, candidate: {}", player_id, matched_suit,
            pattern_text(answer), candidate);
    LIB_LOG(debug, "Player {} partner_is_strong: {}, current_winner: {}", player_id,
            flag_text(context.partner_is_strong()), context.current_trick_winner);

    // With no more candidates than places there is nothing to choose. The list may even be too
    // short here, which `fit_to_lead` makes up for. The helpers below thus start with more cards
    // than they have to pick.
    if (candidate.size() <= context.required_count) return candidate;
    if (matched_suit == SuitMatch::shorter) return follow_short(context, candidate, same_suit_count);
    if (matched_suit == SuitMatch::enough) {
        // A matched candidate is a row of whole combinations, an unmatched one is the loose cards
        // of the led group, hence the separate helpers.
        return matched_pattern ? follow_matched(context, candidate) : follow_unmatched(context, candidate);
    }
    return matched_pattern ? follow_with_trumps(context, candidate)
                           : follow_with_discards(context, candidate);
}

/// Completes a short choice with the weakest cards of the hand, and reports one that still does not fit.
Cards fit_to_lead(Cards candidate, const FollowContext& context) {
    const std::size_t count = context.required_count;
    candidate = topped_up(std::move(candidate), count, context.self.hand, context.trump);
    // A mismatch is logged but does not stop the play.
    if (candidate.size() != count) {
        LIB_LOG(err, "Candidate cards length mismatch: expected {}, got {}", count, candidate.size());
    }
    return last(count, std::move(candidate));
}

}  // namespace

Cards RuleBasedBot::play(const Trick& trick) const {
    if (trick.empty()) return choose_lead(*this);

    const FollowContext context(*this, trick);
    return fit_to_lead(is_flush(context.lead_pattern) ? follow_flush(context) : follow_unit(context),
                       context);
}

bool RuleBasedBot::lead_strong_cards(CardSpan cards) const {
    const int value = highest_value(cards, trump());
    switch (detect_pattern(cards, trump())) {
        case PatternKind::tractor: return true;
        case PatternKind::pairs:
            // Values above `TRUMP_SUIT_BONUS` get a bar of their own, so that a small trump pair
            // does not pass for strong: one worth `TRUMP_SUIT_BONUS + KING_VALUE - 1` is refused.
            return value >= (value > TRUMP_SUIT_BONUS ? TRUMP_SUIT_BONUS + KING_VALUE : KING_VALUE);
        // A value between the two bars, such as that of a trump just below the ace, is refused; a
        // plain `>=` against `ACE_VALUE` would let it through.
        case PatternKind::single: return value == ACE_VALUE || value >= TRUMP_SUIT_BONUS + ACE_VALUE;
        // Flushes, mixed suit groups and empty lists are not rated strong.
        default: return false;
    }
}

}  // namespace varnok::rules
