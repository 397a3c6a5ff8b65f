/*
 * Chooses the cards when the hand cannot match the led pattern. What the hand must play, pairs for
 * a tractor or the rest of a short group, goes in first, and `spare_cards` picks the remainder by
 * whether the partner is strong.
 */
#include "common/log.h"
#include "rules/gamerules/bot/follow.h"
#include "rules/gamerules/bot/preferences.h"

namespace varnok::rules::bot {
namespace {

/// The `count` cards that the bot spares best: points for a strong partner, otherwise low cards.
Cards spare_cards(const FollowContext& context, std::size_t count, Cards cards) {
    cards = strongest_first(std::move(cards), context.trump);
    return last(count, context.partner_is_strong() ? giving(has_points, cards, context.trump)
                                                   : keeping(is_ten_pointer, cards, context.trump));
}

/// A tractor must be answered with as many pairs as the hand has.
Cards pairs_for_tractor(const FollowContext& context, const Cards& candidate) {
    const std::size_t count = context.required_count;
    const Cards possible_pairs = get_pairs_duplicated(candidate, context.trump);
    // Both cards of each pair are listed, so the size compares directly with the number of cards.
    // For a tractor of four and a hand with one pair, the pair goes in and two spare cards follow.
    if (possible_pairs.size() >= count) return last(count, possible_pairs);

    const Cards singles =
        spare_cards(context, count - possible_pairs.size(), without(candidate, possible_pairs));
    return concat({possible_pairs, singles});
}

}  // namespace

Cards follow_unmatched(const FollowContext& context, const Cards& candidate) {
    switch (context.lead_pattern) {
        case PatternKind::tractor: return pairs_for_tractor(context, candidate);
        case PatternKind::pairs: return spare_cards(context, context.required_count, candidate);
        default:
            LIB_LOG(err, "Something is wrong. The single case pattern should have been matched.");
            return weakest(context.required_count, candidate, context.trump);
    }
}

Cards follow_short(const FollowContext& context, const Cards& candidate, std::size_t same_suit_count) {
    // Expects the led group at the end of `candidate`, and `same_suit_count` no larger than
    // `candidate` or the lead, since the unsigned differences below would wrap. With five cards
    // led and two of the group in hand, three fillers join those two.
    const Cards must_played_cards = last(same_suit_count, candidate);
    const Cards fillers = first(candidate.size() - same_suit_count, candidate);
    return concat(
        {spare_cards(context, context.required_count - same_suit_count, fillers), must_played_cards});
}

}  // namespace varnok::rules::bot
