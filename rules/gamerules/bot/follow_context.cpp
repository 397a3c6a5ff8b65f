/*
 * Works out, once for each play, what the bot's ways to follow ask about a trick: who is winning
 * it, what was led and whether it is worth taking. The constructor fills the constant fields, and
 * the methods combine them with the bot's own judgement.
 */
#include "rules/gamerules/bot/follow_context.h"

#include "rules/gamerules/bot/preferences.h"

namespace varnok::rules::bot {
namespace {

bool holds_strong_lead(const Cards& hand, Trump trump) {
    const Cards non_trumps = plain_cards(hand, trump);
    if (std::ranges::any_of(non_trumps, is_ace)) return true;

    const auto [pairs, tractors] = get_pairs_tractors(non_trumps, trump);
    return !tractors.empty() || std::ranges::any_of(pairs, is_ace_or_king);
}

}  // namespace

// Fields are initialised in the order of their declaration, and later ones read earlier ones, so
// the declarations must keep this order.
FollowContext::FollowContext(const RuleBasedBot& follower, const Trick& plays)
    : self(follower),
      trick(plays),
      trump(self.trump()),
      current_trick_winner(get_winner(trick, trump)),  // Throws before an empty lead is looked at.
      lead_player(trick.front().seat),
      lead_cards(trick.front().cards),
      lead_pattern(detect_pattern(lead_cards, trump)),
      lead_suit(get_card_suit(lead_cards.front(), trump)),
      required_count(lead_cards.size()),
      is_last_player(trick.size() == SEAT_COUNT - 1),
      has_strong_lead(is_last_player && holds_strong_lead(self.hand, trump)) {}

const Cards& FollowContext::current_winner_cards() const {
    // Dereferenced without a test, so the winner's seat has to occur in the trick.
    return std::ranges::find(trick, current_trick_winner, &Play::seat)->cards;
}

bool FollowContext::partner_is_strong() const {
    if (!partner_is_winning()) return false;
    // Nobody can overtake a winning partner once the bot plays last. Before that, the partner
    // needs a strong lead or a top card.
    return is_last_player || (partner_is_lead() && self.lead_strong_cards(lead_cards)) ||
           std::ranges::any_of(current_winner_cards(), [&](Card card) { return is_top_card(card, trump); });
}

bool FollowContext::not_to_beat() const {
    // Playing last on 5 points without a strong lead, the bot lets the trick go; at 10 points it
    // does not.
    return is_last_player && calculate_score(trick) < POINTS_WORTH_TAKING && !has_strong_lead;
}

}  // namespace varnok::rules::bot
