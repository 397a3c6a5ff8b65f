#include <gmock/gmock.h>

#include "client/state/game_parameters.h"
#include "client/state/login_streak.h"
#include "client/state/player_records.h"

namespace varnok {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

auto numbers_of(const GameParameters& game) {
    return std::array{game.NUM_TRICKS_TO_SHOW,     game.num_tricks_chosen, game.EXP_BONUS,
                      game.EXP_ADDITIONAL_MAX,     game.MAX_LOAD_COUNT,    game.BASE_LEVEL_EXP,
                      game.num_leaderboard_entries};
}

TEST(GameParameters, TheServersValuesReplaceTheBuiltInOnes) {
    const GameParameters game = read_game_parameters({.video_base = "https://v.test"}, Json::parse(R"({
        "game": {"num_tricks_to_show_premium": 10, "exp_bonus_premium": 0, "exp_additional_max": 7,
                 "max_load_count_premium": 3, "base_level_exp": 50},
        "ui": {"num_leaderboard_entries": 5},
        "video": {"chn": {"demo_1": "https://other.test/1", "demo_2": "file:///etc/passwd"}}})"));

    EXPECT_THAT(numbers_of(game), ElementsAre(10, 10, 0, 7, 3, 50, 5));
    EXPECT_EQ(game.videos(Language::CHN).demos[0], "https://other.test/1");
    EXPECT_EQ(game.videos(Language::CHN).demos[1], "https://v.test/chn/demo_2");
    EXPECT_EQ(game.videos(Language::ENG).more, "https://v.test/eng/more");
    EXPECT_FALSE(game.game_params["game"].contains("max_rooms"));
}

TEST(GameParameters, WhatIsMissingOrInvalidIsBuiltIn) {
    for (const char* record : {"null", "{}", "[1]", R"({"game": 3, "ui": [], "video": {"eng": "x"}})",
                               R"({"game": {"base_level_exp": 0, "num_tricks_to_show_premium": -1,
                                            "exp_bonus_premium": "9", "exp_additional_max": 99999999999}})"}) {
        const GameParameters game =
            read_game_parameters({.SITE_BASE_URL = "https://s.test"}, Json::parse(record));
        EXPECT_THAT(numbers_of(game), ElementsAre(20, 20, 200, 1000, 6, 200, 20)) << record;
        EXPECT_EQ(game.game_params["network"]["ws_base"], "wss://s.test/ws") << record;
    }
}

TEST(PlayerRecords, TravelWholeAndAreRangeChecked) {
    const PlayerRecords veteran{40, 7, 8200, 3, 90, 60, 200LL << 25, 5};
    EXPECT_EQ(records_from_profile(to_json(veteran)), veteran);
    EXPECT_EQ(records_from_profile(Json::parse(R"({"current_level": "9", "current_exp": 9223372036854775807,
        "next_level_exp": 0, "current_title_level": -1, "total_winning_rounds": 4})")),
              PlayerRecords{.total_winning_rounds = 4});
}

TEST(LoginStreak, GrowsOnlyOnTheDayAfterTheLastVisit) {
    const std::pair<Json, std::optional<int>> cases[] = {
        {"2024-02-29", 5},
        {"2024-02-29T23:30:00-11:00", 5},
        {"2024-02-29 08:00:00.123456", 5},
        {"2024-03-01", std::nullopt},
        {"2024-03-02", std::nullopt},
        {"2024-02-28", 0},
        {"2024-02-30", 0},
        {"yesterday", 0},
        {"", 0},
        {nullptr, 0},
    };
    for (const auto& [last, streak] : cases)
        EXPECT_EQ(
            next_login_streak({{"last_login_date", last}, {"consecutive_login_days", 4}}, 2024y / 3 / 1),
            streak)
            << last;
    EXPECT_EQ(next_login_streak({{"last_login_date", "2023-12-31"}}, 2024y / 1 / 1), 1);
    EXPECT_EQ(login_bonus_notice(60, Language::CHN), "连续登录 60 天，奖励 5000 经验值！");
}

}  // namespace
}  // namespace varnok
