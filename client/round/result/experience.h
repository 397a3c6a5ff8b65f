#pragma once

#include <cstdint>

#include "client/state/player_records.h"

namespace varnok {

struct GameParameters;

/// How a round went for the person.
struct Outcome {
    std::int64_t round_score = 0;  ///< The attackers' total.
    bool is_in_winning_team = false;
    bool is_1v3 = false;
};

/// What a round's experience has raised.
struct Rises {
    bool is_level_up = false;
    bool is_title_level_up = false;

    bool operator==(const Rises&) const = default;
};

/// The experience that completes `current_level`.
std::int64_t calculate_next_level_exp(std::int64_t current_level, const GameParameters& game);

/// How many rounds a level should take; awards are scaled up to keep near it.
std::int64_t desired_levelup_rounds(std::int64_t level);

/// Counts the round, awards its experience, and raises the level and the title as far as that goes.
Rises update_player_records(PlayerRecords& records, Outcome outcome, const GameParameters& game);

}  // namespace varnok
