/*
 * Follows an account session through sign-in, sign-out, kick and quitting, and checks what is left
 * on the table, on disk and at the server. Signing out resets the client at once, while the
 * uploads of progress and profile and the final logout request go on behind it, and the tokens are
 * removed last. Most tests inject a fault or hold a request to stop the client between these
 * steps. The recorded request paths then show which steps ran and in what order.
 */
#include "tests/client/account/sign_in/sign_in_fixture.h"
#include "tests/support/main/sandbox.h"

namespace varnok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Session : public test::SignInFixture {
protected:
    /// The paths asked for since the record was last cleared.
    std::vector<std::string> paths() {
        std::vector<std::string> paths;
        for (const test::RecordedRequest& request : server.requests()) paths.push_back(request.path);
        return paths;
    }

    // The tokens are stored before the client starts, so it signs in without the form. The record
    // is cleared only once the socket is open, so that paths() shows the test's own traffic alone.
    void start_signed_in() {
        test::store_sign_in(ada);
        start();
        ASSERT_TRUE(test::eventually([&] { return server.open_sockets() == 1; }));
        server.clear_requests();
    }

    const test::Account ada = server.create_account();
};

TEST_F(Session, AChineseAccountGivesAWhollyChineseTable) {
    const test::Account li = server.create_account({.email = "li@example.com", .language = "zh-hans"});
    start();
    log_in(li);
    // The message line differs between a login and a plain start, so it is blanked on both sides
    // of the comparison.
    table().show_message("");
    const std::vector<std::string> after_login = user->texts();
    user->snapshot("table_after_chinese_login");

    start(Language::CHN);
    table().show_message("");
    EXPECT_EQ(after_login, user->texts());

    open_popup();
    user->snapshot("logout_question_chinese");
    user->click("是");
    EXPECT_EQ(table_message(), "已登出游戏。");
    // Signing out also puts the saved language back to the default.
    EXPECT_EQ(context().files.load_params()["language"], "ENG");
}

TEST_F(Session, SigningOutResetsAtOnceAndUploadsTheEarlierValues) {
    start_signed_in();
    context().account.player_records.total_winning_rounds = 7;
    context().settings.params.nickname = "Countess";
    context().settings.params.avatar_files[0] = "avatar_3.png";
    // Holding the first upload keeps the sign-out half done, so the state in between can be
    // examined.
    server.inject({.path = "/api/profile/progress/", .hold = true});

    log_out();
    ASSERT_TRUE(server.await_requests("/api/profile/progress/"));
    expect_signed_out();
    EXPECT_EQ(context().account.player_records, PlayerRecords{});
    EXPECT_EQ(load_settings(context().files, context().resources).params,
              params_default(context().resources));
    EXPECT_EQ(table().player_name_label[0]->text(), "Player");
    EXPECT_FALSE(table().load_button->disabled());
    // The tokens must outlive the reset, because the requests still to come are made for the old
    // account.
    EXPECT_TRUE(has_stored_tokens());

    server.release();
    time.settle();
    // The logout comes last; sent earlier, it would end the session the two uploads rely on.
    EXPECT_THAT(paths(), ElementsAre("/api/profile/progress/", "/api/profile/update/", "/api/logout/"));
    const Json profile = server.profile(ada);
    // The 7 arrives although the local records were reset before the upload was released, so the
    // values were taken beforehand.
    EXPECT_EQ(profile["total_winning_rounds"], 7);
    EXPECT_EQ(profile["nickname"], "Countess");
    EXPECT_EQ(profile["avatar"], "avatar_3.png");
    EXPECT_FALSE(has_stored_tokens());
    EXPECT_TRUE(test::eventually([&] { return server.open_sockets() == 0; }));
}

TEST_F(Session, NothingIsUploadedToADeletedAccount) {
    start_signed_in();
    context().hooks.on_logout_success(/*account_deleted=*/true);
    time.settle();
    EXPECT_THAT(paths(), ElementsAre("/api/logout/"));
}

TEST_F(Session, AGuestsValuesNeverOverwriteTheAccounts) {
    // The profile never loads, so the client still holds a guest's values. Uploading those on the
    // way out would overwrite the account's real ones.
    server.inject({.path = "/api/dataprofile/", .status = 500, .body = "{}"});
    start_signed_in();
    context().hooks.on_ws_kicked();
    time.settle();
    EXPECT_THAT(paths(), ElementsAre("/api/logout/"));
}

TEST_F(Session, ALoginWithoutAProfileLeavesNothingBehind) {
    start();
    context().settings.params.nickname = "Guest";
    // The login itself succeeds and only the step after it fails, so tokens and socket that
    // already exist have to be taken back.
    server.inject({.path = "/api/dataprofile/", .status = 500, .body = "{}"});
    log_in(ada);
    expect_signed_out();
    EXPECT_TRUE(table().load_button->disabled());
    EXPECT_EQ(form_message(), "Login failed.");
    EXPECT_EQ(table_message(), "Login failed.");
    EXPECT_EQ(context().settings.params.nickname, "Guest");
    EXPECT_FALSE(has_stored_tokens());
    EXPECT_TRUE(test::eventually([&] { return server.open_sockets() == 0; }));

    // The fault is used up after one request, and the form is still open with its fields filled
    // in.
    press("Login");
    expect_signed_in();
}

TEST_F(Session, NeitherBonusNoticeNorAvatarReachesTheNextAccount) {
    const test::Account bob = server.create_account({.email = "bob@example.com", .nickname = "Bob"});
    server.set_profile(ada, {{"avatar", "avatar_3.png"}});
    start();
    for (const bool signs_out : {true, false}) {
        // The first pass stores a default avatar for Bob, so it is emptied again to make the
        // second pass prove the same.
        server.set_profile(bob, {{"avatar", ""}});
        log_in(ada);
        context().notices.exp_award_msg = "Ada's bonus";
        // A second form, opened before the first one signed in, replaces the account without a sign-out.
        if (signs_out) log_out();
        // In the second pass Ada is still signed in, and clearing the flag lets the form open for
        // Bob in her place.
        context().account.IS_LOGGED_IN = false;
        log_in(bob);
        EXPECT_EQ(table().player_name_label[0]->text(), "Bob");
        EXPECT_NE(table_message(), "Ada's bonus");
        EXPECT_EQ(server.profile(bob)["avatar"], avatar_files_default()[0]);
        log_out();
    }
}

TEST_F(Session, TheTokensGoEvenOfflineAndWhenTheSettingsCannotBeSaved) {
    start_signed_in();
    server.stop();
    // A directory with something in it now stands where the settings file belongs, so saving must
    // fail. The tokens have to go all the same.
    remove(context().files.params_path());
    test::write_file(context().files.params_path() / "in the way", "");
    log_out();
    time.settle();
    EXPECT_THAT(log.text(), testing::HasSubstr("Failed to save params"));
    EXPECT_EQ(table_message(), "Logged out.");
    EXPECT_FALSE(has_stored_tokens());
}

TEST_F(Session, QuittingWithTheServerStalledStillClearsTheTokens) {
    start_signed_in();
    // Without a path the fault applies to every request, and it never wears off.
    server.inject({.hold = true, .times = test::Fault::ALWAYS});
    log_out();
    ASSERT_TRUE(server.await_requests("/api/profile/progress/"));
    // The stalled sign-out must not block the window: the login form can already be opened.
    open_popup();
    EXPECT_TRUE(user->shows("Forgot password"));

    quit();
    EXPECT_THAT(log.text(), Not(testing::HasSubstr("timed out")));
    EXPECT_FALSE(has_stored_tokens());
}

TEST_F(Session, ASignOutOvertakesALoginThatIsStillUnderWay) {
    start();
    server.inject({.path = "/api/login/", .hold = true});
    open_popup();
    fill_in(ada.email, ada.password);
    user->click("Login");
    time.advance(0.1);
    ASSERT_TRUE(server.await_requests("/api/login/"));

    // The login's answer arrives after this sign-out and has to be discarded, so not even the
    // profile is asked for.
    context().hooks.on_logout_success(false);
    server.release();
    time.run_for(2);
    expect_signed_out();
    EXPECT_FALSE(has_stored_tokens());
    EXPECT_THAT(server.requests("/api/dataprofile/"), IsEmpty());
}

TEST_F(Session, PressingLoginAgainWhileTheServerIsSlowIsNoFailure) {
    start();
    server.inject({.path = "/api/login/", .hold = true});
    open_popup();
    fill_in(ada.email, ada.password);
    for (int presses = 0; presses < 2; ++presses) {
        user->click("Login");
        // Long enough for the form to accept a second press, so two logins are under way at once.
        // The outcome of the first must not be shown as a failure.
        time.advance(6);
    }
    ASSERT_TRUE(server.await_requests("/api/login/"));

    server.release();
    time.settle();
    EXPECT_THAT(server.requests("/api/login/"), testing::SizeIs(2));
    EXPECT_NE(form_message(), "Login failed.");
    time.run_for(2);
    EXPECT_FALSE(user->top_popup());
    expect_signed_in();
}

TEST_F(Session, AKickWarnsAndSignsOut) {
    start_signed_in();
    server.close_sockets(services::PresenceWebSocketManager::CODE_KICKED);
    // The close travels over a real socket, so the test waits for the warning instead of counting
    // on a fixed time.
    ASSERT_TRUE(time.wait_until([&] { return user->shows("Multiple Login"); }));
    time.settle();
    expect_signed_out();
    EXPECT_FALSE(has_stored_tokens());
}

}  // namespace
}  // namespace varnok
