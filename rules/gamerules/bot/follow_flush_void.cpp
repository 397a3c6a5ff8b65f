/*
 * Chooses the cards for a flush when the hand is void in the led group. `line_up` puts the cards
 * the bot would rather keep in front, and `follow_flush_when_void` takes the required number from
 * the end. It tries three plans in order: points for a trusted partner, trumps in the lead's
 * shape, and otherwise cheap cards.
 */
#include <optional>

#include "common/log.h"
#include "rules/gamerules/bot/follow.h"
#include "rules/gamerules/bot/preferences.h"
#include "rules/gamerules/exact_match.h"
#include "rules/gamerules/format.h"

namespace varnok::rules::bot {
namespace {

/// Right after a partner's lead, with both opponents to come, only an ace in it is trusted to hold.
bool trusts_partner(const FollowContext& context) {
    // Once somebody has played after the lead, it is enough that the partner is winning.
    if (context.trick.size() > 1) return context.partner_is_winning();
    return context.partner_is_lead() && std::ranges::any_of(context.lead_cards, is_ace);
}

/// Shorter tractors first, then stronger ones.
Tractors in_tractor_order(Tractors tractors, Trump trump) {
    std::ranges::stable_sort(tractors, {}, [&](const Tractor& tractor) {
        // The value is negated so that one ascending sort serves both keys: sizes 3, 2 and 2 with
        // front values 9, 10 and 14 come out as 2 (14), 2 (10), 3 (9).
        return std::pair{tractor.size(), -card_value(tractor.front(), trump)};
    });
    return tractors;
}

/// Trumps with the lead's pairs and tractors. A flush of singles is never trumped.
std::optional<Cards> trump_answer(const FollowContext& context, const PairsTractors& lead) {
    const Trump trump = context.trump;
    const Cards trump_cards = cards_in_group(context.self.hand, SuitGroup::trump, trump);
    if (lead.pairs.empty() || trump_cards.size() < context.required_count) return std::nullopt;

    const auto [trump_pairs, trump_tractors] = get_pairs_tractors(trump_cards, trump);
    const Tractors segments =
        find_tractor_follow_response(lead.tractors, in_tractor_order(trump_tractors, trump));
    // Trumps that fall short of the lead's pairs or tractors would not match its shape, so the bot
    // does not spend them.
    if (trump_pairs.size() < lead.pairs.size() || segments.size() < lead.tractors.size()) return std::nullopt;

    // Holds one card for each pair, so it is filled up to the number of pairs first and doubled
    // afterwards. For a lead of seven cards with three pairs, three become six, and one more trump
    // completes the seven.
    const Cards pair_cards = topped_up(flatten(segments), lead.pairs.size(), trump_pairs, trump);
    return topped_up(doubled(pair_cards), context.required_count, trump_cards, trump);
}

/// The cards in the order in which the bot would keep them.
Cards line_up(const FollowContext& context, const PairsTractors& lead) {
    const Player& self = context.self;
    const Trump trump = context.trump;

    if (trusts_partner(context)) {
        Cards remaining = giving(is_ten_pointer, self.hand, trump);
        LIB_LOG(debug, "Player {} not to beat, giving point cards: {}", self.player_id, remaining);
        return remaining;
    }
    if (const auto trumps = trump_answer(context, lead)) {
        LIB_LOG(debug, "Player {} can beat flush lead with trump cards: {}", self.player_id, *trumps);
        // Already has exactly the required number of cards, so the caller's `last` keeps them all.
        return *trumps;
    }
    // These stand in front and go only when the others run out: with 2 of them in a hand of 10 and
    // 5 cards to play, all 5 come from the other 8.
    const Cards high_value_cards = permanent_trumps(self.hand, trump);
    Cards remaining =
        concat({high_value_cards, keeping(is_ten_pointer, without(self.hand, high_value_cards), trump)});
    LIB_LOG(debug, "Player {} cannot beat flush lead, giving low-value cards first: {}", self.player_id,
            remaining);
    return remaining;
}

}  // namespace

Cards follow_flush_when_void(const FollowContext& context, const PairsTractors& lead) {
    LIB_LOG(debug, "Current trick winner: {}, lead player: {}, partner_id: {}", context.current_trick_winner,
            context.lead_player, context.self.partner_id);
    return last(context.required_count, line_up(context, lead));
}

}  // namespace varnok::rules::bot
