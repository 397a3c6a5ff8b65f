/*
 * Turns one finished round into lasting records. The round is counted first, then the award is
 * worked out at the level held before it, then levels are bought from the pooled experience, and
 * the title follows from the level reached. The rises returned come from comparing the records
 * with a copy taken at the start.
 */
#include "client/round/result/experience.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "client/round/result/score.h"
#include "client/state/game_parameters.h"

namespace varnok {
namespace {

using std::int64_t;

/// Attackers earn by their margin, defenders by how little they let through.
int64_t winners_exp(int64_t round_score) {
    // The division drops the remainder, so the attackers' award moves in steps of 40 points: 80 to
    // 119 give 80, 120 to 159 give 160.
    if (round_score >= WINNING_SCORE) return 80 * (round_score / 40 - 1);
    if (round_score >= 40) return 80;
    return round_score >= 5 ? 120 : 200;
}

int64_t additional_exp(Outcome outcome) {
    if (outcome.is_in_winning_team) return winners_exp(outcome.round_score) + (outcome.is_1v3 ? 200 : 0);
    return 40 + (outcome.is_1v3 ? 100 : 0);
}

int64_t exp_award(const PlayerRecords& records, Outcome outcome, const GameParameters& game) {
    const int64_t desired_rounds = desired_levelup_rounds(records.current_level);
    // Rounds down, hence the floor of 1. At level 0, with 10 desired rounds, a `next_level_exp` of
    // 10000 gives 60000 / 10000 = 6.
    const int64_t exp_scalar = std::max<int64_t>(1, 6 * records.next_level_exp / (desired_rounds * 1000));
    return (std::min<int64_t>(additional_exp(outcome), game.EXP_ADDITIONAL_MAX) + game.EXP_BONUS) *
           exp_scalar;
}

void count_round(PlayerRecords& records, Outcome outcome) {
    const bool won = outcome.is_in_winning_team;
    ++(won ? records.total_winning_rounds : records.total_losing_rounds);
    int64_t& highest = won ? records.best_winning_score : records.worst_losing_score;
    highest = std::max(highest, outcome.round_score);
}

/// The first title comes at level 10, and another each time the level doubles.
int64_t title_level(int64_t level) {
    // Levels 0 to 9 give 0, 10 to 19 give 1, 20 to 39 give 2 and 40 to 79 give 3.
    return static_cast<int64_t>(std::bit_width(static_cast<std::uint64_t>(level / 10)));
}

}  // namespace

int64_t calculate_next_level_exp(int64_t current_level, const GameParameters& game) {
    return game.BASE_LEVEL_EXP * (current_level + 1);
}

int64_t desired_levelup_rounds(int64_t level) {
    return 10 + static_cast<int64_t>(std::pow(static_cast<double>(level), 0.6));
}

Rises update_player_records(PlayerRecords& records, Outcome outcome, const GameParameters& game) {
    const PlayerRecords before = records;
    count_round(records, outcome);

    // Refreshed before the award, because `exp_award` scales by it.
    records.next_level_exp = calculate_next_level_exp(records.current_level, game);
    records.current_exp += exp_award(records, outcome, game);
    // One award can pay for several levels; the remainder counts toward the next.
    while (records.current_exp >= records.next_level_exp) {
        records.current_exp -= records.next_level_exp;
        records.next_level_exp = calculate_next_level_exp(++records.current_level, game);
    }
    records.current_title_level = std::max(records.current_title_level, title_level(records.current_level));

    return {.is_level_up = records.current_level > before.current_level,
            .is_title_level_up = records.current_title_level > before.current_title_level};
}

}  // namespace varnok
