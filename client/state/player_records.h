#pragma once

#include <cstdint>

#include "common/json_fwd.h"

namespace varnok {

/// The player's level and statistics: in memory and, for a signed-in player, on the server. Never on disk.
/// `PlayerRecords{}` is where everybody starts.
struct PlayerRecords {
    std::int64_t current_level = 1;
    std::int64_t current_exp = 0;  ///< Gained within the current level.
    std::int64_t next_level_exp = 150;
    std::int64_t current_title_level = 0;
    std::int64_t total_winning_rounds = 0;
    std::int64_t total_losing_rounds = 0;
    std::int64_t best_winning_score = 0;
    std::int64_t worst_losing_score = 0;

    bool operator==(const PlayerRecords&) const = default;
};

/// The records in a server profile. One that is missing or out of range takes its default.
PlayerRecords records_from_profile(const Json& profile);

/// The body of a progress update.
Json to_json(const PlayerRecords& records);

}  // namespace varnok
