/*
 * Adds the bottom to a hand and then chooses what a computer player buries in its place. The hand
 * must arrive sorted, since its first ten cards are taken to be the strongest and the rest are
 * ranked by a score whose lowest values go first. A baguo burial draws on the called suit in the
 * whole hand and uses that ranking only to fill up.
 */
#include "rules/gamerules/bottom.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "rules/gamerules/card_list.h"
#include "rules/gamerules/pattern.h"
#include "rules/gamerules/seat.h"

namespace varnok::rules {
namespace {

/// So many cards at the strong end of the hand are not considered for burial.
constexpr std::size_t ALWAYS_KEPT = 10;

/// The cards in the order in which the player would part with them.
Cards by_discard_score(CardSpan cards, Trump trump) {
    const PairsTractors units = get_pairs_tractors(cards, trump);
    const Cards in_tractors = flatten(units.tractors);
    // The first test that matches decides. A plain king in a pair outside any tractor scores 11 +
    // 110 = 121 and a lone one 11 + 150 = 161, so the pair is parted with sooner. Only the cards
    // passed in are seen: a pair with one copy among the ten kept cards counts as a single.
    const auto bonus = [&](Card card) {
        if (contains(in_tractors, card)) return 200;
        if (contains(units.pairs, card)) return 110;
        if (card.rank == Rank::ace || card.rank == Rank::king) return 150;
        if (card.rank == Rank::five || card.rank == Rank::ten) return 5;
        return 0;
    };
    const auto discard_score = [&](Card card) { return card_value(card, trump) + bonus(card); };
    return sorted_by({cards.begin(), cards.end()}, discard_score);
}

HandAndBottom bury_for_baguo(CardSpan hand, const Cards& bottom_candidates, Card called_card, Trump trump) {
    constexpr std::size_t COMPANIONS = BOTTOM_SIZE - 1;
    const Cards same_suit_cards =
        select(hand, [&](Card card) { return card.suit == called_card.suit && card != called_card; });

    Cards buried;
    // Five cards of the suit are all buried and the two lowest-scored other candidates complete
    // the seven. With seven or more, pairs stand in front, so the cut drops loose cards first.
    if (same_suit_cards.size() < COMPANIONS) {
        buried = concat({same_suit_cards, without(bottom_candidates, same_suit_cards)});
    } else {
        const Cards pairs = get_pairs_duplicated(same_suit_cards, trump);
        buried = concat({pairs, without(same_suit_cards, pairs)});
    }
    buried = first(COMPANIONS, std::move(buried));
    buried.push_back(called_card);

    // One copy goes for each buried card, so the second copy of the called card stays in the hand.
    // A card not held would be skipped here yet still be buried, hence the host must hold the
    // called card.
    Cards kept(hand.begin(), hand.end());
    remove_cards(kept, buried);
    return {sorted_hand(std::move(kept), trump), std::move(buried)};
}

}  // namespace

HandAndBottom pickup_bottom(CardSpan current_hand, CardSpan bottom_cards, Trump trump) {
    return {sorted_hand(concat({current_hand, bottom_cards}), trump), {}};
}

HandAndBottom discard_bottom(CardSpan hand, Trump trump, bool is_baguo, std::optional<Suit> called_suit) {
    const CardSpan strongest = hand.first(std::min(hand.size(), ALWAYS_KEPT));
    const Cards bottom_candidates = by_discard_score(hand.subspan(strongest.size()), trump);

    if (is_baguo) {
        if (!called_suit) throw std::invalid_argument("called_suit must be provided when is_baguo is True");
        return bury_for_baguo(hand, bottom_candidates, Card{trump.rank, *called_suit}, trump);
    }
    // From 33 cards ten are kept, eight of the other 23 are buried and 15 are spared. The spared
    // ones are in discard order, so the hand is sorted again.
    Cards buried = first(BOTTOM_SIZE, bottom_candidates);
    const CardSpan spared = CardSpan(bottom_candidates).subspan(buried.size());
    return {sorted_hand(concat({strongest, spared}), trump), std::move(buried)};
}

}  // namespace varnok::rules
