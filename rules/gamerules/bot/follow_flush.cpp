#include "rules/gamerules/bot/follow.h"
#include "rules/gamerules/bot/preferences.h"
#include "rules/gamerules/exact_match.h"

namespace varnok::rules::bot {
namespace {

/// Answers the lead's tractors with tractors and its pairs with the weakest pairs, as far as the hand can.
Cards answer_units(const FollowContext& context, const PairsTractors& lead, const Cards& same_suit_cards) {
    const Trump trump = context.trump;
    const PairsTractors response = get_pairs_tractors(same_suit_cards, trump);

    Cards pair_cards = response.pairs;
    if (response.pairs.size() >= lead.pairs.size()) {
        const Cards segments = flatten(find_tractor_follow_response(lead.tractors, response.tractors));
        pair_cards = topped_up(segments, lead.pairs.size(), response.pairs, trump);
    }
    return topped_up(doubled(pair_cards), context.required_count, same_suit_cards, trump);
}

/// Low singles go first, then pairs are broken; unpaired aces and kings go last.
Cards answer_singles(const FollowContext& context, const Cards& same_suit_cards) {
    const Cards pair_cards = get_pairs(same_suit_cards, context.trump);
    const Cards pairs = strongest_first(doubled(pair_cards), context.trump);
    const Cards singles = without(same_suit_cards, pair_cards);
    return last(context.required_count,
                concat({select(singles, is_ace_or_king), pairs, reject(singles, is_ace_or_king)}));
}

/// Sets tractors and then pairs aside for as long as more than `num_needed` cards stay.
Cards without_units(Cards remaining, std::size_t num_needed, Trump trump) {
    const auto [pairs, tractors] = get_pairs_tractors(remaining, trump);
    for (const Tractor& tractor : tractors) {
        if (remaining.size() > num_needed + 2 * tractor.size()) remaining = without(remaining, tractor);
    }
    for (const Card pair : pairs) {
        if (remaining.size() > num_needed + 2) std::erase(remaining, pair);
    }
    return remaining;
}

/// The cards of other groups that complete a short suit.
Cards fill_up(const FollowContext& context, const Cards& others, std::size_t num_needed) {
    const Trump trump = context.trump;
    const Cards high_value_cards = permanent_trumps(others, trump);
    Cards remaining = without(others, high_value_cards);
    if (remaining.size() <= num_needed) return topped_up(remaining, num_needed, high_value_cards, trump);

    remaining = without_units(std::move(remaining), num_needed, trump);
    return last(num_needed, context.partner_is_winning() ? giving(is_ten_pointer, remaining, trump)
                                                         : keeping(is_ten_pointer, remaining, trump));
}

}  // namespace

Cards follow_flush_in_suit(const FollowContext& context, const PairsTractors& lead,
                           const Cards& same_suit_cards) {
    if (same_suit_cards.size() == context.required_count) return same_suit_cards;

    if (same_suit_cards.size() < context.required_count) {
        const Cards others = without(context.self.hand, same_suit_cards);
        return concat(
            {fill_up(context, others, context.required_count - same_suit_cards.size()), same_suit_cards});
    }
    return lead.pairs.empty() ? answer_singles(context, same_suit_cards)
                              : answer_units(context, lead, same_suit_cards);
}

}  // namespace varnok::rules::bot
