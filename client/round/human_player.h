#pragma once

#include "client/round/turn_job.h"
#include "rules/gamerules/player.h"

namespace varnok {

struct Round;

/// What the round is waiting for the person to do.
enum class HumanTask { none, bury, play };

/// The person's seat: a player whose decisions come from the table's buttons.
struct HumanPlayer : rules::Player {
    using Player::Player;

    /// Waits for the Play button, serving history requests meanwhile. A bot decides when auto play is on or
    /// the thinking time is up. The caller takes the cards out of `hand`.
    rules::Cards play(Round& round, Turn& turn);

    /// Waits, without limit, for the Assign button. The caller takes the cards out of `hand`.
    rules::Cards choose_bottom(Round& round, Turn& turn);

    HumanTask task = HumanTask::none;
    rules::Cards accepted_cards;  ///< What Play or Assign checked; the selection may have changed since.
    bool has_anti_called = false;
    bool is_time_up = false;  ///< The latest turn ran out of thinking time.

    Event ready_to_play;
    Event ready_to_assign_bottom;
    Event ready_to_show_trick_history;
};

}  // namespace varnok
