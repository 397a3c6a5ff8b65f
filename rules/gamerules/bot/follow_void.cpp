#include "rules/gamerules/bot/follow.h"
#include "rules/gamerules/bot/preferences.h"

namespace varnok::rules::bot {
namespace {

Cards low_discard(const FollowContext& context, const Cards& candidate) {
    return last(context.required_count, keeping(is_ten_pointer, candidate, context.trump));
}

/// Plain cards, points first; trumps only when those run out, and again points first.
Cards feed_partner(const FollowContext& context, const Cards& candidate) {
    const Trump trump = context.trump;
    const Cards remaining = giving(has_points, plain_cards(candidate, trump), trump);
    if (remaining.size() >= context.required_count) return last(context.required_count, remaining);

    const Cards trump_point_cards =
        select(cards_in_group(context.self.hand, SuitGroup::trump, trump), has_points);
    const Cards other_trumps =
        without(get_cards_of_suit(candidate, SuitGroup::trump, trump), trump_point_cards);
    return last(context.required_count, concat({other_trumps, trump_point_cards, remaining}));
}

/// Whether an opponent who is still to play is known to be void in the led suit too.
bool is_possible_opponent_trump(const FollowContext& context) {
    if (context.is_last_player) return false;

    const Player& self = context.self;
    return std::ranges::any_of(
        self.suit_empty_players[plain_suit(context.lead_suit).value()], [&](Seat seat) {
            const bool has_played = std::ranges::count(context.trick, seat, &Play::seat) > 0;
            return seat != self.player_id && !self.is_partner(seat) && !has_played;
        });
}

/// With an overtrump looming only a top card is worth playing, and the very best only for points.
Cards trump_high(const FollowContext& context, const Cards& candidate, const Cards& possible_trump_cards) {
    const Cards top_cards =
        select(possible_trump_cards, [&](Card card) { return is_top_card(card, context.trump); });
    if (top_cards.empty()) return low_discard(context, candidate);
    return calculate_score(context.trick) >= POINTS_WORTH_TAKING ? first(1, top_cards) : last(1, top_cards);
}

Cards trump_or_discard(const FollowContext& context, const Cards& candidate) {
    if (context.partner_is_strong()) return feed_partner(context, candidate);
    if (context.not_to_beat()) return low_discard(context, candidate);

    const Trump trump = context.trump;
    const int to_beat = highest_value(context.current_winner_cards(), trump);
    const Cards possible_trump_cards =
        stronger_than(to_beat, get_cards_of_suit(candidate, SuitGroup::trump, trump), trump);
    if (possible_trump_cards.size() < context.required_count) return low_discard(context, candidate);

    if (context.required_count == 1 && is_possible_opponent_trump(context)) {
        return trump_high(context, candidate, possible_trump_cards);
    }
    return last(context.required_count, giving(has_points, possible_trump_cards, trump));
}

/// `cards` less every occurrence of a card beyond the number that the hand holds.
Cards capped_by(const Cards& hand, const Cards& cards) {
    Cards capped;
    for (const Card card : cards) {
        if (std::ranges::count(capped, card) < std::ranges::count(hand, card)) capped.push_back(card);
    }
    return capped;
}

}  // namespace

Cards follow_with_trumps(const FollowContext& context, const Cards& candidate) {
    const Cards& hand = context.self.hand;
    Cards choice = trump_or_discard(context, candidate);

    // Overlapping tractors list their common pairs more than once, so a card may have been chosen too often.
    return holds_all(hand, choice) ? choice : trump_or_discard(context, capped_by(hand, candidate));
}

Cards follow_with_discards(const FollowContext& context, const Cards& candidate) {
    const Trump trump = context.trump;
    const Cards high_value_cards = strongest_first(permanent_trumps(candidate, trump), trump);
    Cards remaining = without(candidate, high_value_cards);

    const Cards aces = select(remaining, is_ace);
    remaining = without(std::move(remaining), aces);

    const Cards pairs = strongest_first(get_pairs_duplicated(remaining, trump), trump);
    remaining = without(std::move(remaining), pairs);

    const bool feeds_partner = context.partner_is_lead() && context.partner_is_strong();
    remaining =
        feeds_partner ? giving(is_ten_pointer, remaining, trump) : keeping(is_ten_pointer, remaining, trump);
    return last(context.required_count, concat({high_value_cards, aces, pairs, remaining}));
}

}  // namespace varnok::rules::bot
