/*
 * Judges a selection as a lead or as an answer to one, and returns the first rule found broken.
 * `check_play` sends an opening selection to `check_lead` and a later one to `check_follow`.
 * Against a flush, `check_follow` first applies rules of counts and pairs, and goes on to
 * `find_matching_pattern` when that could still change the result; other leads go straight to that
 * search. `fit_follow` stands apart: it judges nothing and brings a proposed answer to the right
 * length.
 */
#include "client/round/checks/play_check.h"

#include "common/log.h"
#include "rules/gamerules/card_list.h"
#include "rules/gamerules/exact_match.h"
#include "rules/gamerules/format.h"
#include "rules/gamerules/legal_follow.h"
#include "rules/gamerules/pattern.h"

namespace varnok {
namespace {

using namespace rules;
using Refusal = std::optional<PlayRefusal>;

Refusal require_pairs(bool kept) {
    return kept ? Refusal{} : PlayRefusal::pairs_not_kept;
}

Refusal require_suit(bool followed) {
    return followed ? Refusal{} : PlayRefusal::suit_not_followed;
}

// Looks up each card by itself without counting copies, so two equal cards pass against one in
// `pool`. An empty `cards` passes.
bool all_among(CardSpan cards, CardSpan pool) {
    return std::ranges::all_of(cards, [&](Card card) { return contains(pool, card); });
}

PlayVerdict check_lead(CardSpan selected, Seat seat, const Hands& hands, Trump trump) {
    if (!is_valid_lead(selected, trump)) return {PlayRefusal::invalid_lead};

    const PatternKind pattern = detect_pattern(selected, trump);
    if (!is_flush(pattern)) return {};

    APP_LOG(debug, "Detected pattern: {}", pattern);
    FlushVerdict flush = is_valid_flush_lead(selected, seat, hands, trump);
    APP_LOG(debug, "Flush candidate: {}, Message: {}", flush.cards, flush.status);
    return {.flush = std::move(flush)};
}

/// A flush draws out the led group, with as many of its tractors and pairs as the lead has.
Refusal check_flush_follow(CardSpan selected, CardSpan same_suit_cards, CardSpan lead_cards, Trump trump) {
    // With no more cards of the group than the lead has, all of them must go. Holding 3 against a
    // lead of 5, the selection needs those 3 and may fill up with any 2.
    if (same_suit_cards.size() <= lead_cards.size())
        return require_suit(holds_all(selected, same_suit_cards));
    if (!all_among(selected, same_suit_cards)) return PlayRefusal::suit_not_followed;

    const auto [lead_pairs, lead_tractors] = get_pairs_tractors(lead_cards, trump);
    const auto [response_pairs, response_tractors] = get_pairs_tractors(same_suit_cards, trump);

    const Tractors candidate_tractors = find_tractor_follow_response(lead_tractors, response_tractors);
    if (!holds_all(selected, paired(flatten(candidate_tractors)))) return PlayRefusal::pairs_not_kept;

    // Against a lead with 2 pairs, a hand with 1 must play that one, while a hand with 3 may
    // choose which 2 to play.
    if (response_pairs.size() <= lead_pairs.size())
        return require_pairs(holds_all(selected, paired(response_pairs)));
    return require_pairs(get_pairs(selected, trump).size() >= lead_pairs.size());
}

// Compares totals, so true means that a match is possible and not that there is one. At equal size
// the whole group is already forced, which leaves no choice to search.
bool might_match_flush(CardSpan same_suit_cards, CardSpan lead_cards, Trump trump) {
    const PairsTractors held = get_pairs_tractors(same_suit_cards, trump);
    const PairsTractors led = get_pairs_tractors(lead_cards, trump);
    return same_suit_cards.size() > lead_cards.size() && held.pairs.size() >= led.pairs.size() &&
           flatten(held.tractors).size() >= flatten(led.tractors).size();
}

/// A tractor that cannot be matched still draws out the pairs among `candidate`, the led group.
Refusal check_unmatched_tractor_follow(CardSpan selected, CardSpan candidate, Trump trump) {
    const std::size_t required_count = selected.size();
    const Cards possible_pairs = get_pairs(candidate, trump);
    APP_LOG(debug, "Possible pairs: {}, required count: {}", possible_pairs, required_count);

    if (!possible_pairs.empty()) {
        const Cards selected_pairs = get_pairs(selected, trump);
        // When 4 cards are due, 3 possible pairs give min(3, 2) = 2, while 1 possible pair gives 1
        // and leaves two cards free within the group.
        const std::size_t pairs_due = std::min(possible_pairs.size(), required_count / 2);
        if (selected_pairs.size() != pairs_due || !all_among(selected_pairs, possible_pairs)) {
            return PlayRefusal::pairs_not_kept;
        }
    }
    return require_suit(all_among(selected, candidate));
}

Refusal check_full_follow(CardSpan selected, const FollowAnswer& answer, PatternKind lead_pattern,
                          CardSpan lead_cards, Trump trump) {
    // A match found in the hand binds the selection to the lead's pattern, though not to the
    // candidate's own cards. Without a match a tractor still asks for pairs, and other patterns
    // just for cards among the candidate.
    if (answer.matched_pattern) {
        if (!is_exact_pattern_match(lead_pattern, lead_cards, selected, trump))
            return PlayRefusal::pairs_not_kept;
    } else if (lead_pattern == PatternKind::tractor) {
        return check_unmatched_tractor_follow(selected, answer.candidate, trump);
    }
    return require_suit(all_among(selected, answer.candidate));
}

Refusal check_short_follow(CardSpan selected, const FollowAnswer& answer) {
    // The cards that must be played are taken from the end of the candidate. With a count of 2 in
    // a candidate of 5, its last 2 must be selected and the other 3 are free.
    const Cards must_played_cards = last(answer.same_suit_count, answer.candidate);
    APP_LOG(debug, "Must played cards: {}, selected: {}", must_played_cards, selected);
    return require_suit(holds_all(selected, must_played_cards));
}

}  // namespace

PlayVerdict check_play(CardSpan selected, Seat seat, const Hands& hands, const Trick& trick, Trump trump) {
    APP_LOG(debug, "Selected cards: {}", selected);
    if (selected.empty()) return {PlayRefusal::nothing_selected};
    if (trick.empty()) return check_lead(selected, seat, hands, trump);
    return {check_follow(selected, hands[seat], trick.front().seat, trick.front().cards, trump)};
}

// `lead_cards` must not be empty, as its first card gives the led suit. `lead_player` serves only
// the log.
Refusal check_follow(CardSpan selected, CardSpan hand, Seat lead_player, CardSpan lead_cards, Trump trump) {
    const PatternKind lead_pattern = detect_pattern(lead_cards, trump);
    const SuitGroup lead_suit = get_card_suit(lead_cards.front(), trump);
    APP_LOG(debug, "Lead player: {}, lead cards: {}, lead suit: {}, lead pattern: {}", lead_player,
            lead_cards, lead_suit, lead_pattern);
    if (selected.size() != lead_cards.size()) return PlayRefusal::wrong_count;

    if (is_flush(lead_pattern)) {
        const Cards same_suit_cards = get_cards_of_suit(hand, lead_suit, trump);
        if (const Refusal refusal = check_flush_follow(selected, same_suit_cards, lead_cards, trump))
            return refusal;
        // The search below tries every choice of cards, which for a long flush takes a noticeable time.
        // It can refuse only a selection that misses the lead's pattern while the hand might match it.
        if (is_exact_pattern_match(lead_pattern, lead_cards, selected, trump) ||
            !might_match_flush(same_suit_cards, lead_cards, trump))
            return std::nullopt;
    }

    const FollowAnswer answer = find_matching_pattern(hand, lead_cards, trump);
    APP_LOG(debug, "matched_suit: {}, matched_pattern: {}, candidate: {}", answer.matched_suit,
            pattern_text(answer), answer.candidate);
    switch (answer.matched_suit) {
        case SuitMatch::enough: return check_full_follow(selected, answer, lead_pattern, lead_cards, trump);
        case SuitMatch::shorter: return check_short_follow(selected, answer);
        // Without a card of the led suit, any selection of the right length will do, and the
        // length was checked above.
        case SuitMatch::none: break;
    }
    return std::nullopt;
}

// For a lead of 4 and a `follow` of 2, a hand with one spare card of the led group adds that card
// and then the weakest other. `follow` leaves the hand first, so that its cards are not taken
// twice.
Cards fit_follow(Cards follow, Cards hand, CardSpan lead_cards, Trump trump) {
    remove_cards(hand, follow);
    const Cards spare = weakest_first(std::move(hand), trump);
    const Cards same_suit = cards_in_group(spare, get_card_suit(lead_cards.front(), trump), trump);
    return first(lead_cards.size(), concat({follow, same_suit, without(spare, same_suit)}));
}

}  // namespace varnok
