#pragma once

#include "rules/gamerules/player.h"
#include "rules/gamerules/trick.h"

namespace varnok::rules {

/// The computer player. It keeps no memory of its own: it decides from the seat's fields and the trick.
struct RuleBasedBot : Player {
    using Player::Player;

    /// A stand-in that plays from a copy of another seat.
    explicit RuleBasedBot(const Player& player) : Player(player) {}

    /// A lead when the trick is empty, otherwise a follow of as many cards as were led.
    /// The caller takes the cards out of `hand`.
    /// @throws std::invalid_argument when asked to lead from an empty hand, or to follow an empty lead.
    Cards play(const Trick& trick) const;

    /// Whether a lead is likely to hold: a tractor, a pair of kings or better, or an ace or better.
    bool lead_strong_cards(CardSpan cards) const;
};

}  // namespace varnok::rules
