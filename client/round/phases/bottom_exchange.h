#pragma once

#include "rules/gamerules/player.h"

namespace varnok {

class Turn;
struct Round;

/// The host takes up the bottom and buries eight cards. True for a baguo: he held both copies of the called
/// card and buried one.
bool exchange_bottom(Round& round, Turn& turn);

// The steps of an exchange, which a counter-caller goes through too.

/// The bottom flies into the player's hand.
void take_up_bottom(Round& round, rules::Player& player);

/// The person chooses a new bottom; it flies to the middle.
void bury_as_human(Round& round, Turn& turn);

/// The rules choose one for a bot.
void bury_as_bot(Round& round, rules::Player& bot, bool is_baguo = false);

}  // namespace varnok
