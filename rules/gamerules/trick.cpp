/*
 * Counts the points of a trick and finds its winner. The pattern of the lead sets how each play is
 * valued; a later play takes over only with a higher value and a matching pattern, so a strong
 * card that does not fit the lead wins nothing.
 */
#include "rules/gamerules/trick.h"

#include <stdexcept>

#include "rules/gamerules/card_list.h"
#include "rules/gamerules/exact_match.h"

namespace varnok::rules {
namespace {

/// Ranks the plays of one trick. In a flush only the largest kind of unit that was led counts.
int play_value(PatternKind lead_pattern, CardSpan cards, Trump trump) {
    using enum PatternKind;
    // In a flush of an ace and a pair of 9s the pair alone decides and the ace is ignored.
    // Singles, lone pairs, lone tractors and flushes of singles fall to the default, where the
    // strongest card speaks for the play.
    switch (lead_pattern) {
        case flush_singles_tractors:
        case flush_singles_pairs_tractors:
        case flush_tractors_only:
        case flush_pairs_tractors:
            return highest_value(flatten(get_pairs_tractors(cards, trump).tractors), trump);
        case flush_singles_pairs:
        case flush_pairs_only: return highest_value(get_pairs(cards, trump), trump);
        default: return highest_value(cards, trump);
    }
}

}  // namespace

int count_points(CardSpan cards) {
    int points = 0;
    for (const Card card : cards) points += point_value(card);
    return points;
}

int calculate_score(const Trick& trick) {
    int points = 0;
    for (const Play& play : trick) points += count_points(play.cards);
    return points;
}

Seat get_winner(const Trick& trick, Trump trump) {
    if (trick.empty() || trick.front().cards.empty())
        throw std::invalid_argument("a trick needs a lead card");

    const Play& lead = trick.front();
    const PatternKind lead_pattern = detect_pattern(lead.cards, trump);
    Seat best_player = lead.seat;
    int best_value = play_value(lead_pattern, lead.cards, trump);

    for (const Play& answer : std::span(trick).subspan(1)) {
        const int value = play_value(lead_pattern, answer.cards, trump);
        // Strictly greater, so of two equal plays the earlier one keeps the trick. Comparing
        // values first spares weaker plays the pattern check.
        if (value > best_value && is_exact_pattern_match(lead_pattern, lead.cards, answer.cards, trump)) {
            best_player = answer.seat;
            best_value = value;
        }
    }
    return best_player;
}

}  // namespace varnok::rules
