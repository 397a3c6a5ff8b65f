/*
 * Chooses the cards when the hand can match the led single, pair or tractor. `follow_matched`
 * sorts the candidates for singles and pairs strongest first, so `last` takes the weakest and
 * `first` the strongest. Tractor candidates stay unsorted, because their blocks would be mixed up.
 * For singles and pairs the bot first feeds a strong partner points, then tries to win, and
 * otherwise gives up a card or pair while sparing its points.
 */
#include "common/log.h"
#include "rules/gamerules/bot/follow.h"
#include "rules/gamerules/bot/preferences.h"
#include "rules/gamerules/format.h"

namespace varnok::rules::bot {
namespace {

/// Drops point cards, both copies at a time for a pair lead, from the strongest down while there is a choice.
Cards thinned(Cards candidate, const Cards& points, const FollowContext& context) {
    // For a pair lead and the candidates K K 10 10, the first step removes both kings. Two cards
    // are left, which is the required number, so the loop stops and the tens are played.
    for (const Card card : points) {
        if (candidate.size() <= context.required_count) break;
        remove_cards(candidate, Cards(context.required_count, card));
    }
    return candidate;
}

/// Of the tractors that stand one after the other in `blocks`, the last with the lowest top card.
Cards lowest_block(CardSpan blocks, const FollowContext& context) {
    // Needs at least one block, and a length that is a multiple of `required_count`; otherwise
    // `first` would reach past the end.
    CardSpan lowest = blocks.first(context.required_count);
    for (; !blocks.empty(); blocks = blocks.subspan(context.required_count)) {
        const CardSpan block = blocks.first(context.required_count);
        // Equal values count as lower, so a later block wins a tie: top values 9, 7 and 7 give the
        // third block.
        if (highest_value(block, context.trump) <= highest_value(lowest, context.trump)) lowest = block;
    }
    return strongest_first({lowest.begin(), lowest.end()}, context.trump);
}

Cards follow_tractor(const FollowContext& context, const Cards& blocks) {
    // With three pairs led and the blocks 4 4 5 5 6 6 and 5 5 6 6 7 7, the weakest six cards are 4
    // 4 5 5 5 5. A hand with two fives cannot play them, and `lowest_block` gives 4 4 5 5 6 6
    // instead.
    Cards choice = weakest(context.required_count, blocks, context.trump);

    // Overlapping tractors list their common pairs more than once, so the weakest cards need not be one.
    const bool is_playable =
        holds_all(context.self.hand, choice) && detect_pattern(choice, context.trump) == PatternKind::tractor;
    return is_playable ? choice : lowest_block(blocks, context);
}

Cards give_up_pair(const FollowContext& context, Cards candidate, const Cards& point_pairs) {
    // Without points there is nothing to spare, and the weakest pair goes.
    if (point_pairs.empty()) return last(context.required_count, std::move(candidate));

    LIB_LOG(debug, "candidate before removing point pairs: {}", candidate);
    candidate = thinned(std::move(candidate), point_pairs, context);
    LIB_LOG(debug, "candidate after removing point pairs: {}", candidate);
    candidate = last(context.required_count, std::move(candidate));
    LIB_LOG(debug, "final candidate: {}", candidate);
    return candidate;
}

Cards follow_pair(const FollowContext& context, const Cards& candidate) {
    const std::size_t count = context.required_count;
    LIB_LOG(debug, "lead cards: {}, required count: {}, candidate: {}", context.lead_cards, count, candidate);

    const Cards point_pairs = select(candidate, has_points);
    if (context.partner_is_strong()) {
        LIB_LOG(debug, "strong partner, point pairs: {}", point_pairs);
        // The cheapest pair with points is enough, and the stronger ones stay in hand.
        return last(count, point_pairs.empty() ? candidate : point_pairs);
    }
    LIB_LOG(debug, "weak partner, point pairs: {}", point_pairs);

    const int to_beat = highest_value(context.lead_cards, context.trump);
    const Cards possible_pairs = stronger_than(to_beat, candidate, context.trump);
    return possible_pairs.empty() ? give_up_pair(context, candidate, point_pairs)
                                  : last(count, possible_pairs);
}

/// As cheaply as possible, but with a card of the trump rank while others are still to play.
Cards beat_trump_single(const FollowContext& context, const Cards& possible_cards) {
    const Cards of_trump_rank =
        select(possible_cards, [&](Card card) { return card.rank == context.trump.rank; });
    // The candidates are still strongest first, so the last one is the cheapest that wins.
    return last(1, context.is_last_player || of_trump_rank.empty() ? possible_cards : of_trump_rank);
}

Cards follow_single(const FollowContext& context, const Cards& candidate) {
    const Cards point_cards = select(candidate, is_ten_pointer);
    if (context.partner_is_strong()) return last(1, point_cards.empty() ? candidate : point_cards);

    // Sets point cards aside from the strongest down, but keeps at least one card, so a hand with
    // nothing but points still has an answer.
    const auto give_up = [&] { return last(1, thinned(candidate, point_cards, context)); };
    const int to_beat = highest_value(context.current_winner_cards(), context.trump);
    const Cards possible_cards = stronger_than(to_beat, candidate, context.trump);
    if (possible_cards.empty()) return give_up();

    if (context.lead_suit == SuitGroup::trump) {
        // In trumps an unwanted trick gets the weakest card, whether or not it has points.
        return context.not_to_beat() ? last(1, candidate) : beat_trump_single(context, possible_cards);
    }
    // A plain lead is beaten with the strongest card, unlike a trump lead. An unwanted trick gets
    // a low card, without points if possible.
    return context.not_to_beat() ? give_up() : first(1, possible_cards);
}

}  // namespace

Cards follow_matched(const FollowContext& context, const Cards& candidate) {
    switch (context.lead_pattern) {
        case PatternKind::tractor: return follow_tractor(context, candidate);
        case PatternKind::pairs: return follow_pair(context, strongest_first(candidate, context.trump));
        default: return follow_single(context, strongest_first(candidate, context.trump));
    }
}

}  // namespace varnok::rules::bot
