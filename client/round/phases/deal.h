#pragma once

#include "rules/gamerules/player.h"

namespace varnok {

class Turn;
struct Round;

/// Deals card by card until somebody calls trump, then the rest at once. Without a call the first seat with a
/// single 7 becomes the host. False when there is no such seat.
bool deal_cards_gui(Round& round, Turn& turn);

/// The person calls `suit`, which is on offer, during the deal.
void call_as_human(Round& round, rules::Suit suit);

/// Adds a 7 or a joker to the seat's `calling_card_counts`.
void count_calling_card(rules::Player& player, rules::Card card);

}  // namespace varnok
