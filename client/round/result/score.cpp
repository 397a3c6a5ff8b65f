/*
 * Scores a finished round from its state, and converts the score parts to and from the server's
 * JSON. One table of keys, members and caps drives both directions, so what is written and what is
 * accepted stay in step. The total is not reported; it is derived again from the parts.
 */
#include "client/round/result/score.h"

#include "client/round/round_state.h"
#include "common/json.h"
#include "common/log.h"

namespace varnok {
namespace {

struct ReportField {
    const char* key;
    int ScoreParts::*part;
    int cap;
};

constexpr std::array REPORT_FIELDS{
    ReportField{"table_score", &ScoreParts::table_score, DECK_POINTS},
    ReportField{"bottom_score", &ScoreParts::bottom_score, 80},
    ReportField{"last_trick_length", &ScoreParts::last_trick_length, 10},
};

}  // namespace

RoundResult score_round(const RoundState& state) {
    ScoreParts parts{.table_score = static_cast<int>(state.total_attack_score)};
    if (state.is_attacker(state.trick_winner)) {
        parts.bottom_score = rules::count_points(state.bottom_cards);
        // Needs a finished trick. With 60 on the table, 10 in the bottom and a last lead of 2
        // cards, the total is 60 + (10 << 2) = 100.
        parts.last_trick_length = static_cast<int>(state.trick_history.back().front().cards.size());
    }
    if (parts.table_score + parts.bottom_score > DECK_POINTS) {
        APP_LOG(warn, "Abnormal scores!");
        // The parts left out become 0, so the total is 0 whatever the shift.
        parts = {.last_trick_length = 1};
    }
    return {parts, calculate_total_score(parts), state.is_attacker(HUMAN_SEAT), state.is_1v3()};
}

Json round_score_report(ScoreParts parts) {
    Json report;
    for (const auto& [key, part, cap] : REPORT_FIELDS) report[key] = std::min(parts.*part, cap);
    return report;
}

std::optional<ScoreParts> reported_score_parts(const Json& profile) {
    ScoreParts parts;
    for (const auto& [key, part, cap] : REPORT_FIELDS) {
        const std::optional<std::int64_t> value = int_field(profile, key);
        if (!value || *value < 0 || *value > cap) return std::nullopt;
        parts.*part = static_cast<int>(*value);
    }
    return parts;
}

}  // namespace varnok
