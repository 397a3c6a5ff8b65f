/*
 * Converts the player's records between the server's JSON and `PlayerRecords`. One table of keys,
 * member pointers and limits drives both directions, so reading and writing use the same names.
 */
#include "client/state/player_records.h"

#include "common/json.h"

namespace varnok {
namespace {

// Far beyond any real career, and small enough that the level arithmetic cannot overflow.
constexpr std::int64_t MAX_RECORD = 1'000'000'000;
// Well inside the 64-bit range, which ends near 9.2e18, so sums of such values have ample room.
constexpr std::int64_t MAX_POINTS = 1'000'000'000'000'000;

struct RecordKey {
    const char* name;
    std::int64_t PlayerRecords::*value;
    std::int64_t min;
    std::int64_t max;
};

// A new record needs a row here as well as its member, or it is neither read nor sent. Experience
// for the next level starts at 1, which rules out a zero threshold; the two scores may be
// negative.
constexpr RecordKey RECORD_KEYS[] = {
    {"current_level", &PlayerRecords::current_level, 0, MAX_RECORD},
    {"current_exp", &PlayerRecords::current_exp, 0, MAX_POINTS},
    {"next_level_exp", &PlayerRecords::next_level_exp, 1, MAX_POINTS},
    {"current_title_level", &PlayerRecords::current_title_level, 0, MAX_RECORD},
    {"total_winning_rounds", &PlayerRecords::total_winning_rounds, 0, MAX_RECORD},
    {"total_losing_rounds", &PlayerRecords::total_losing_rounds, 0, MAX_RECORD},
    {"best_winning_score", &PlayerRecords::best_winning_score, -MAX_POINTS, MAX_POINTS},
    {"worst_losing_score", &PlayerRecords::worst_losing_score, -MAX_POINTS, MAX_POINTS},
};

}  // namespace

PlayerRecords records_from_profile(const Json& profile) {
    PlayerRecords records;
    for (const RecordKey& key : RECORD_KEYS) {
        const auto value = int_field(profile, key.name);
        // Each value is judged by itself: a level of -3 is dropped and stays at the default 1,
        // while valid neighbours are still taken.
        if (value && key.min <= *value && *value <= key.max) records.*key.value = *value;
    }
    return records;
}

Json to_json(const PlayerRecords& records) {
    Json body;
    for (const RecordKey& key : RECORD_KEYS) body[key.name] = records.*key.value;
    return body;
}

}  // namespace varnok
