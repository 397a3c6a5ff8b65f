/*
 * Picks the cards that open a trick by trying a fixed series of choices until one yields cards.
 * Tractors and pairs come from one pattern search that takes the first match by position, so
 * callers state their preference by sorting the candidates beforehand. Later choices count on
 * earlier ones having found nothing, so their order matters.
 */
#include "rules/gamerules/bot/lead.h"

#include <stdexcept>

#include "common/log.h"
#include "rules/gamerules/bot/preferences.h"
#include "rules/gamerules/combinations.h"
#include "rules/gamerules/format.h"

namespace varnok::rules::bot {
namespace {

using Lead = std::optional<Cards>;

constexpr std::size_t SHORTEST_SUIT_TO_RUN = 3;

Lead tractor_or_pair(CardSpan candidates, Trump trump) {
    if (Lead tractor = try_play_pattern(candidates, PatternKind::tractor, trump)) return tractor;
    return try_play_pattern(candidates, PatternKind::pairs, trump);
}

/// The first plain ace, with those kings and queens of its suit that are safe beside it.
Lead ace_with_escort(const Cards& non_trumps) {
    const auto ace = std::ranges::find_if(non_trumps, is_ace);
    if (ace == non_trumps.end()) return std::nullopt;

    const auto held = [&](Rank rank) {
        return select(non_trumps, [&](Card card) { return card == Card{rank, ace->suit}; });
    };
    const Cards aces = held(Rank::ace);
    const Cards kings = held(Rank::king);
    const Cards queens = held(Rank::queen);

    // A lone ace takes kings along only as a pair: A K K goes whole, but A K leads just the ace.
    // Beside two aces any king joins, while queens need three kings and queens together: A A K Q Q
    // goes whole, A A K Q gives A A K, and A A Q Q gives A A.
    if (aces.size() == 1) return kings.size() == 2 ? concat({aces, kings}) : aces;
    return kings.size() + queens.size() >= 3 ? concat({aces, kings, queens}) : concat({aces, kings});
}

Lead plain_king(const Cards& non_trumps, Trump trump) {
    // An ace would pass this threshold too, but `choose_lead` gets here only when there is no
    // plain ace, so the match is a king.
    const auto king =
        std::ranges::find_if(non_trumps, [&](Card card) { return card_value(card, trump) >= KING_VALUE; });
    if (king == non_trumps.end()) return std::nullopt;
    return Cards{*king};
}

Lead trump_tractor_or_pair(const Cards& hand, Trump trump) {
    Cards non_jokers = select(hand, [&](Card card) { return is_trump(card, trump) && !is_joker(card); });
    return tractor_or_pair(strongest_first(std::move(non_jokers), trump), trump);
}

/// All the bot's cards of a suit in which the three other seats are known to be void.
Lead uncontested_suit(const Player& player) {
    for (const Suit suit : SUITS) {
        const Seats& players = player.suit_empty_players[suit];
        if (players.size() != SEAT_COUNT - 1 || contains(players, player.player_id)) continue;
        LIB_LOG(debug, "Player {} has suit_empty_players: {}", player.player_id, player.suit_empty_players);

        Cards flush_cards = get_cards_of_suit(player.hand, suit, player.trump());
        // The trump suit is run only when it makes up the whole hand, a plain suit from three
        // cards up.
        const std::size_t needed = suit == player.trump_suit ? player.hand.size() : SHORTEST_SUIT_TO_RUN;
        if (flush_cards.size() >= needed) return flush_cards;
    }
    return std::nullopt;
}

Cards weakest_material(const Cards& hand, Trump trump) {
    const Cards full_sorted = weakest_first(hand, trump);
    // `front` is evaluated even when a pattern is found, so the hand must not be empty;
    // `choose_lead` checks that first.
    return tractor_or_pair(full_sorted, trump).value_or(Cards{full_sorted.front()});
}

}  // namespace

Cards choose_lead(const Player& player) {
    if (player.hand.empty()) throw std::invalid_argument("cannot lead from an empty hand");

    const Trump trump = player.trump();
    const Cards non_trumps = plain_cards(player.hand, trump);
    if (Lead lead = ace_with_escort(non_trumps)) return *lead;
    if (Lead lead = tractor_or_pair(strongest_first(non_trumps, trump), trump)) return *lead;
    if (Lead lead = plain_king(non_trumps, trump)) return *lead;
    if (Lead lead = trump_tractor_or_pair(player.hand, trump)) return *lead;
    if (Lead lead = uncontested_suit(player)) return *lead;
    return weakest_material(player.hand, trump);
}

std::optional<Cards> try_play_pattern(CardSpan candidates, PatternKind pattern_type, Trump trump) {
    const bool wants_tractor = pattern_type == PatternKind::tractor;
    const bool keeps_red_jokers = candidates.size() >= (wants_tractor ? 6U : 4U);

    Lead found;
    const auto search = [&](std::size_t size) {
        for_each_combination_of_pairs(candidates, size, [&](CardSpan cards) {
            // Returning true passes over this combination and lets the search go on; returning
            // false, once `found` is set, ends it. The match is copied because the span views a
            // list that lasts only for this call.
            if (keeps_red_jokers && contains(cards, RED_JOKER)) return true;
            if (detect_pattern(cards, trump) == pattern_type) found.emplace(cards.begin(), cards.end());
            return !found;
        });
    };
    // With fewer than three pairs among the candidates this visits nothing, and a tractor search
    // falls through to two pairs.
    search(wants_tractor ? 6 : 2);
    if (wants_tractor && !found) search(4);
    return found;
}

}  // namespace varnok::rules::bot
