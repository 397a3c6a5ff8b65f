/*
 * Turns the server's records for one category into entries ready to show, skipping malformed ones
 * and keeping the order.
 */
#include "panels/rankboard/leaderboard_entry.h"

#include "common/text.h"

namespace varnok::panels {
namespace {

// Rank and level must be numbers, player a text, and score either; otherwise the whole record is
// dropped.
std::optional<LeaderboardEntry> read_entry(const Json& record, const Json& my_user_id) {
    const Json& rank = field(record, "rank");
    const Json& level = field(record, "level");
    const Json& score = field(record, "score");
    const auto player = text_field(record, "player");
    if (!rank.is_number() || !level.is_number() || !player || !(score.is_string() || score.is_number())) {
        return std::nullopt;
    }

    // The null check keeps a record with a null user_id from passing as the player's own when no
    // id is known.
    const bool is_me = !my_user_id.is_null() && field(record, "user_id") == my_user_id;
    return LeaderboardEntry{
        .rank = rank,
        .level = level,
        .player = is_me ? isolate(*player) + " (Me)" : *player,
        .score = to_text(score),
        .online = is_me || to_lower(text_field(record, "status").value_or("")) == "online",
        .is_me = is_me,
    };
}

}  // namespace

std::vector<LeaderboardEntry> read_entries(const Json& category, int num_to_show, const Json& my_user_id) {
    std::vector<LeaderboardEntry> entries;
    if (!category.is_array()) return entries;
    for (const Json& record : category) {
        // Only accepted entries count towards the limit: with a limit of 2 and the second of three
        // records malformed, the first and third are shown. Zero or less gives none.
        if (std::ssize(entries) >= num_to_show) break;
        if (auto entry = read_entry(record, my_user_id)) entries.push_back(std::move(*entry));
    }
    return entries;
}

}  // namespace varnok::panels
