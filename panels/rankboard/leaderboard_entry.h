#pragma once

#include <string>
#include <vector>

#include "common/json.h"

namespace varnok::panels {

/// One place of a leaderboard, as it is shown.
struct LeaderboardEntry {
    Json rank = 0;   ///< A number, in the form in which the server wrote it.
    Json level = 0;  ///< Likewise.
    std::string player;
    std::string score;
    bool online = false;
    bool is_me = false;
};

/// The first `num_to_show` well-formed entries of a category, in the server's order; none unless it is a
/// list. Those of `my_user_id` are marked, and online.
std::vector<LeaderboardEntry> read_entries(const Json& category, int num_to_show, const Json& my_user_id);

}  // namespace varnok::panels
