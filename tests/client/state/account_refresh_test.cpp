#include "client/state/account_refresh.h"

#include "client/state/calendar.h"
#include "common/text.h"
#include "tests/support/client/test_context.h"
#include "tests/support/main/log_capture.h"

namespace varnok {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* PROFILE = "/api/dataprofile/";

class AccountRefresh : public test::OnlineContextTest {
protected:
    AccountRefresh() {
        server.set_profile(ada, {{"avatar", "avatar_9.png"},
                                 {"current_level", 12},
                                 {"consecutive_login_days", 4},
                                 {"last_login_date", iso_date(today_utc() - std::chrono::days(1))}});
    }

    void begin_check() {
        context.token_manager.save_tokens(ada.access_token, ada.refresh_token);
        check_user_info(context, [this] { ++times_done; });
    }

    const test::Account ada = server.create_account();
    int times_done = 0;
};

TEST_F(AccountRefresh, WithoutAStoredSignInNothingIsSent) {
    check_user_info(context, [this] { ++times_done; });
    time.run_for(5);
    EXPECT_EQ(times_done, 1);
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(AccountRefresh, AFirstSignInRenewsTheTokenAndStartsAStreakWithoutABonus) {
    const test::Account bob = server.create_account({.email = "bob@example.com", .access_lifetime = -1});
    context.settings.params.avatar_files[0] = "avatar_2.png";
    sign_in(bob, time);

    EXPECT_TRUE(context.account.IS_LOGGED_IN);
    EXPECT_EQ(server.requests().at(0).path, "/api/token/refresh/");
    EXPECT_THAT(server.requests("/api/profile/progress/"), IsEmpty());
    EXPECT_EQ(server.profile(bob)["avatar"], "avatar_2.png");
    EXPECT_EQ(server.profile(bob)["last_login_date"], iso_date(today_utc()));
    EXPECT_TRUE(test::eventually([&] { return server.open_sockets() == 1; }));
}

TEST_F(AccountRefresh, AProfileThatCannotBeLoadedChangesNothing) {
    const test::LogCapture log;
    server.inject({.path = PROFILE, .status = 200, .body = R"({"user": {}})"});
    sign_in(ada, time);

    EXPECT_FALSE(context.account.IS_LOGGED_IN || context.account.is_profile_loaded);
    EXPECT_EQ(context.settings.params, params_default(context.resources));
    EXPECT_THAT(log.text(), HasSubstr("Failed to load user profile"));
}

TEST_F(AccountRefresh, ANicknameThatCannotBeReadKeepsTheRestOfTheProfile) {
    const std::string profile = server.call(ada, "GET", PROFILE).body;
    ASSERT_THAT(profile, HasSubstr(R"("nickname": "Ada")"));
    const std::string unreadable = replace_all(profile, R"("Ada")",
                                               R"("A\ud800d)"
                                               "\xff"
                                               R"(a")");
    server.inject({.path = PROFILE, .status = 200, .body = unreadable, .times = test::Fault::ALWAYS});
    sign_in(ada, time);

    EXPECT_TRUE(context.account.IS_LOGGED_IN && context.account.is_profile_loaded);
    EXPECT_EQ(context.settings.params.nickname, "A\uFFFDd\uFFFDa");
    EXPECT_EQ(context.settings.params.avatar_files[0], "avatar_9.png");
    EXPECT_EQ(context.account.player_records.current_level, 12);
}

TEST_F(AccountRefresh, LaterFailuresLeaveTheFirstProfilesRecordsAndNoBonusNotice) {
    server.inject({.path = PROFILE});
    server.inject({.path = PROFILE, .status = 500});
    server.inject({.path = "/api/profile/progress/", .status = 500});
    sign_in(ada, time);

    EXPECT_EQ(server.requests(PROFILE).size(), 2);
    EXPECT_TRUE(context.account.is_profile_loaded);
    EXPECT_EQ(context.account.player_records.current_level, 12);
    EXPECT_EQ(context.notices.exp_award_msg, "");
}

TEST_F(AccountRefresh, AStepThatThrowsStillEndsTheCheck) {
    context.hooks.on_own_seat_changed = [] { throw std::runtime_error("no seat"); };
    begin_check();
    time.run_for(5);
    EXPECT_EQ(times_done, 1);
}

TEST_F(AccountRefresh, AnswersForAnEndedSignInAreNotApplied) {
    server.inject({.path = PROFILE, .hold = true});
    server.inject({.path = "/api/gameparams/",
                   .status = 200,
                   .body = R"({"payload": {"game": {"base_level_exp": 7}}})"});
    begin_check();
    time.settle();
    time.advance(0.5);
    set_game_parameters(context, [this] { ++times_done; });
    ASSERT_TRUE(server.await_requests(PROFILE));

    end_sign_in(context);
    server.release();
    time.run_for(5);
    EXPECT_EQ(times_done, 2);
    EXPECT_FALSE(context.account.IS_LOGGED_IN);
    EXPECT_EQ(context.settings.params.nickname, "Player");
    EXPECT_EQ(context.game.BASE_LEVEL_EXP, 200);
}

TEST_F(AccountRefresh, GameParametersStayWhenTheServerGivesNone) {
    sign_in(ada, time);
    server.inject({.path = "/api/gameparams/",
                   .status = 200,
                   .body = R"({"payload": {"game": {"base_level_exp": 7}}})"});
    server.inject({.path = "/api/gameparams/", .status = 503});
    for (int fetch = 1; fetch <= 2; ++fetch) {
        set_game_parameters(context, [this] { ++times_done; });
        time.settle();
        EXPECT_EQ(times_done, fetch);
        EXPECT_EQ(context.game.BASE_LEVEL_EXP, 7);
    }
}

TEST_F(AccountRefresh, ShuttingDownEndsAStalledRequestAndClearsOnlyTheTokensOfASignOut) {
    sign_in(ada, time);
    server.inject({.path = "/api/gameparams/", .hold = true});
    set_game_parameters(context, [this] { ++times_done; });
    ASSERT_TRUE(server.await_requests("/api/gameparams/"));

    context.shut_down();
    time.run_for(5);
    EXPECT_EQ(times_done, 0);
    EXPECT_EQ(services::make_token_storage()->load().refresh, ada.refresh_token);

    context.account.is_sign_out_pending = true;
    context.shut_down();
    EXPECT_EQ(services::make_token_storage()->load().refresh, "");
}

}  // namespace
}  // namespace varnok
