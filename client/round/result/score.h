#pragma once

#include <cstdint>
#include <optional>

#include "common/json_fwd.h"

namespace varnok {

struct RoundState;

/// With this many points the attackers win.
inline constexpr int WINNING_SCORE = 80;

/// What the attackers' total is made of. The bottom counts only if they took the last trick.
struct ScoreParts {
    int table_score = 0;
    int bottom_score = 0;
    int last_trick_length = 0;

    bool operator==(const ScoreParts&) const = default;
};

/// The bottom's points are doubled for every card of the last lead.
constexpr std::int64_t calculate_total_score(ScoreParts parts) {
    return parts.table_score + (std::int64_t{parts.bottom_score} << parts.last_trick_length);
}

struct RoundResult {
    bool attackers_won() const { return total_attack_score >= WINNING_SCORE; }
    bool is_in_winning_team() const { return attackers_won() == is_in_attack_team; }

    ScoreParts parts;
    std::int64_t total_attack_score = 0;
    bool is_in_attack_team = false;  ///< Said of the person, as is `is_1v3`.
    bool is_1v3 = false;
};

/// The result once the last trick is over. More points than the deck holds count as none.
RoundResult score_round(const RoundState& state);

/// The parts as the server takes them, each capped.
Json round_score_report(ScoreParts parts);

/// The parts that a server profile holds; nothing when one is missing or beyond its cap.
std::optional<ScoreParts> reported_score_parts(const Json& profile);

}  // namespace varnok
