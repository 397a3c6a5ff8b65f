/*
 * Judges a lead of several units by looking into the other hands for anything stronger in the same
 * group. Only the weakest single, pair and tractor of the lead are tested, since if these hold,
 * the stronger ones do too. The first unit that is beaten is returned in place of the lead,
 * together with the reason.
 */
#include "rules/gamerules/flush_lead.h"

#include <algorithm>
#include <utility>

#include "common/log.h"
#include "rules/gamerules/card_list.h"
#include "rules/gamerules/format.h"
#include "rules/gamerules/pattern.h"

namespace varnok::rules {
namespace {

/// The cards of `group` in each of the other hands that holds any.
std::vector<Cards> rival_cards(const Hands& hands, Seat leader, SuitGroup group, Trump trump) {
    std::vector<Cards> rivals;
    for (Seat seat = 0; seat < SEAT_COUNT; ++seat) {
        Cards cards = cards_in_group(hands[seat], group, trump);
        if (seat != leader && !cards.empty()) rivals.push_back(std::move(cards));
    }
    return rivals;
}

/// The strongest single, pair and tractor that any one rival holds; 0 where there is none.
struct BestUnits {
    int single = 0;
    int pair = 0;
    int tractor = 0;
};

BestUnits best_units(const std::vector<Cards>& rivals, Trump trump) {
    BestUnits best;
    for (const Cards& cards : rivals) {
        const auto [pairs, tractors] = get_pairs_tractors(cards, trump);
        // Each maximum is taken on its own, so the best single and the best pair may come from
        // different rivals.
        best.single = std::max(best.single, highest_value(cards, trump));
        best.pair = std::max(best.pair, highest_value(pairs, trump));
        best.tractor = std::max(best.tractor, highest_value(flatten(tractors), trump));
    }
    return best;
}

Tractor weakest_tractor(const Tractors& tractors, Trump trump) {
    if (tractors.empty()) return {};
    // Length counts before strength: a tractor of two pairs is chosen over one of three even when
    // its top card is higher. The empty list is handled above because there would be no element to
    // dereference.
    return *std::ranges::min_element(tractors, {}, [&](const Tractor& tractor) {
        return std::pair{tractor.size(), card_value(tractor.front(), trump)};
    });
}

}  // namespace

std::string_view to_string(FlushStatus status) {
    switch (status) {
        // Success leaves the switch for the final return. With no default case, compilers that
        // warn about unhandled enumerators can point out a new status.
        case FlushStatus::success: break;
        case FlushStatus::fail_single: return "fail_single";
        case FlushStatus::fail_pair: return "fail_pair";
        case FlushStatus::fail_tractor: return "fail_tractor";
    }
    return "success";
}

FlushVerdict is_valid_flush_lead(CardSpan lead_cards, Seat player_id, const Hands& hands, Trump trump) {
    const Cards lead(lead_cards.begin(), lead_cards.end());
    // `at` throws `std::out_of_range` when the lead is empty.
    const auto other_players_cards = rival_cards(hands, player_id, get_card_suit(lead.at(0), trump), trump);
    LIB_LOG(debug, "Other players' cards of the same suit: {}", other_players_cards);

    const auto [pairs, tractors] = get_pairs_tractors(lead, trump);
    // `pairs` has one card for each pair, but the exclusion goes by value and drops both copies,
    // leaving the true singles. Pairs inside a tractor are left out of `pair` in the same way.
    const Cards single = first(1, weakest_first(without(lead, pairs), trump));
    const Cards pair = first(1, weakest_first(without(pairs, flatten(tractors)), trump));
    const Tractor tractor = weakest_tractor(tractors, trump);

    const BestUnits best = best_units(other_players_cards, trump);
    const auto is_beaten = [&](const Cards& unit, int rival_value) {
        // Only a higher value beats, so an equal card does not, nor does the 0 that stands for no
        // such unit. If plain A K is led and a rival holds the other ace, 12 > 11 and the king
        // comes back with `fail_single`.
        return !unit.empty() && rival_value > card_value(unit.front(), trump);
    };
    if (is_beaten(single, best.single)) return {single, FlushStatus::fail_single};
    // Pairs and tractors are kept as one card for each pair, so they are expanded to the cards
    // actually played.
    if (is_beaten(pair, best.pair)) return {paired(pair), FlushStatus::fail_pair};
    if (is_beaten(tractor, best.tractor)) return {paired(tractor), FlushStatus::fail_tractor};
    return {lead, FlushStatus::success};
}

}  // namespace varnok::rules
