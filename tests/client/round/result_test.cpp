/*
 * Pins down the arithmetic at the end of a round: the attackers' score, the parts of it that are
 * reported, and the experience, levels and titles that follow. The score tests pass a hand-made
 * RoundState through score_round; the experience tests feed outcomes to update_player_records,
 * which changes the records in place and returns what rose.
 */
#include <gtest/gtest.h>

#include "client/round/result/experience.h"
#include "client/round/result/score.h"
#include "client/round/round_state.h"
#include "client/state/game_parameters.h"
#include "tests/rules/notation.h"

namespace varnok {
namespace {

using namespace rules;

/// Seats 0 and 2 attack.
RoundResult result_of(int table_score, const std::string& bottom, std::size_t last_lead, Seat last_winner) {
    RoundState state;
    state.teams = teams_with_defense({1, 3});
    state.total_attack_score = table_score;
    state.bottom_cards = cards(bottom);
    state.trick_history = {{{1, Cards(last_lead)}}};
    state.trick_winner = last_winner;
    return score_round(state);
}

TEST(Score, TheBottomIsMultipliedOnlyForAttackersWhoTakeTheLastTrick) {
    // The bottom is worth 10 + 5 + 0 = 15, doubled once for each card of the last lead: 60 + 15 ×
    // 2² = 120. When seat 3, a defender, takes the trick, it adds nothing.
    EXPECT_EQ(result_of(60, "10♥ 5♣ 2♣", 2, 2).total_attack_score, 120);
    EXPECT_EQ(result_of(60, "10♥ 5♣ 2♣", 2, 3).parts, (ScoreParts{60, 0, 0}));
    // 70 + 5 × 2 = 80 is enough to win; 75 with the bottom lost is not.
    EXPECT_TRUE(result_of(70, "5♣", 1, 0).is_in_winning_team());
    EXPECT_FALSE(result_of(75, "5♣", 1, 1).is_in_winning_team());

    EXPECT_EQ(result_of(195, "5♣", 1, 0).total_attack_score, 205);
    EXPECT_EQ(result_of(200, "5♣", 1, 0).parts, (ScoreParts{0, 0, 1}));

    // Eight kings make 80, and 80 × 2²⁵ = 2,684,354,560 no longer fits a signed 32-bit integer.
    // The report gives the length as 10, not 25.
    const RoundResult huge = result_of(0, "K♠ K♠ K♥ K♥ K♣ K♣ K♦ K♦", 25, 0);
    EXPECT_EQ(huge.total_attack_score, 2'684'354'560);
    EXPECT_EQ(round_score_report(huge.parts).dump(),
              R"({"table_score":0,"bottom_score":80,"last_trick_length":10})");
}

TEST(Score, TheServersPartsMustBeCompleteAndInRange) {
    const Json report = round_score_report({60, 15, 2});
    EXPECT_EQ(reported_score_parts(report), (ScoreParts{60, 15, 2}));
    for (const Json& length : {Json(), Json(-1), Json(64), Json("2")}) {
        Json profile = report;
        profile["last_trick_length"] = length;
        EXPECT_EQ(reported_score_parts(profile), std::nullopt) << length;
    }
}

TEST(Experience, AwardsByScoreSideAndLevel) {
    const struct {
        Outcome outcome;
        std::int64_t award;
    } cases[] = {
        {{0, true}, 400},    {{5, true}, 320},       {{35, true}, 320},         {{40, true}, 280},
        {{80, true}, 280},   {{115, true}, 280},     {{120, true}, 360},        {{560, true}, 1200},
        {{120, false}, 240}, {{0, true, true}, 600}, {{120, false, true}, 340}, {{2'684'354'560, true}, 1200},
    };
    for (const auto& [outcome, award] : cases) {
        // The level's factor multiplies the award. Even the largest gain, 1200 × 6 = 7200 at level
        // 160, is less than the next level costs, so current_exp is the award itself.
        for (const auto& [level, scalar] : {std::pair{20, 1}, {30, 2}, {50, 3}, {80, 4}, {160, 6}}) {
            PlayerRecords records{.current_level = level};
            update_player_records(records, outcome, {});
            EXPECT_EQ(records.current_exp, award * scalar) << outcome.round_score << " at level " << level;
        }
    }
}

TEST(Experience, RaisesLevelsAndTitlesAndKeepsTheHighestScores) {
    PlayerRecords records;
    EXPECT_EQ(update_player_records(records, {560, true}, {}), (Rises{.is_level_up = true}));
    // The 1200 points pay 400 for level 2 and 600 for level 3, which leaves 200 of the 800 that
    // level 4 costs. The loss then brings 240 and the win 360, exactly 800.
    EXPECT_EQ(records, (PlayerRecords{3, 200, 800, 0, 1, 0, 560, 0}));
    EXPECT_EQ(update_player_records(records, {90, false}, {}), Rises{});
    EXPECT_EQ(update_player_records(records, {120, true}, {}), (Rises{.is_level_up = true}));
    EXPECT_EQ(records, (PlayerRecords{4, 0, 1000, 0, 2, 1, 560, 90}));

    for (const auto& [level, title] :
         {std::pair{9, 0}, {10, 1}, {19, 1}, {20, 2}, {79, 3}, {80, 4}, {160, 5}}) {
        // Reaching `level` costs 200 × level, so the records start one point short and even an
        // empty outcome's award tips them over.
        records = {.current_level = level - 1, .current_exp = 200 * level - 1};
        EXPECT_EQ(update_player_records(records, {}, {}), (Rises{true, title > 0}));
        EXPECT_EQ(records.current_title_level, title) << level;
    }

    records = {.current_title_level = 7};
    EXPECT_FALSE(update_player_records(records, {}, {}).is_title_level_up);
    EXPECT_EQ(records.current_title_level, 7);
}

}  // namespace
}  // namespace varnok
