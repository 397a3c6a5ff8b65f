#pragma once

#include <cstddef>

#include "rules/gamerules/pattern.h"
#include "rules/gamerules/rule_based_bot.h"

namespace varnok::rules::bot {

/// A trick with this many points is worth spending good cards on.
inline constexpr int POINTS_WORTH_TAKING = 10;

/// What the bot knows when it is to follow. Worked out once per play; it refers to the bot and the trick.
struct FollowContext {
    /// @throws std::invalid_argument when no card was led.
    FollowContext(const RuleBasedBot& follower, const Trick& plays);

    const RuleBasedBot& self;
    const Trick& trick;
    const Trump trump;
    const Seat current_trick_winner;
    const Seat lead_player;
    const Cards& lead_cards;
    const PatternKind lead_pattern;
    const SuitGroup lead_suit;
    const std::size_t required_count;
    const bool is_last_player;

    /// The bot plays last and holds a plain ace, pair of kings or tractor: a reason to want the next lead.
    const bool has_strong_lead;

    const Cards& current_winner_cards() const;
    bool partner_is_lead() const { return self.is_partner(lead_player); }
    bool partner_is_winning() const { return self.is_partner(current_trick_winner); }

    /// A partner is winning and will most likely keep the trick, so points are safe in it.
    bool partner_is_strong() const;

    /// The bot plays last, the trick is cheap and the next lead is of no use to it.
    bool not_to_beat() const;
};

}  // namespace varnok::rules::bot
