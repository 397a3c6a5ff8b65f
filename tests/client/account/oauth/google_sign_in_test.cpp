/*
 * Runs Google sign-in through the whole client against the test server, from the button in the
 * login popup to the stored tokens and the message on the table. On the desktop the test fetches
 * the opened page itself and is redirected to the client's loopback listener; on Android and iOS
 * it takes the redirect from the server and delivers it as a deep link. Each path ends in one
 * request to the exchange endpoint, whose recorded body tells which platform asked.
 */
#include "client/account/oauth/google_sign_in.h"

#include "client/account/oauth/url_parts.h"
#include "client/account/sign_in/account_session.h"
#include "platform/system/environment.h"
#include "tests/client/account/sign_in/sign_in_fixture.h"
#include "tests/support/client/fake_hosts.h"

namespace varnok {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* EXCHANGE = "/api/auth/google/callback/";

class Google : public test::SignInFixture {
protected:
    Google() { start(); }
    ~Google() override { quit(); }

    void press_google() {
        if (!user->top_popup()) open_popup();
        // The Google button is found by position, as the last image button on the screen. Another
        // one added after it would be pressed instead.
        user->click(*user->all<ui::ImageButton>().back());
        time.run_for(5);
    }

    /// Follows the authorization page's redirect, as a desktop browser does, and returns the page shown.
    std::string browse() {
        // The body is empty when nobody answers, which is how a closed listener shows.
        const std::string page = services::http::get(opened_pages.back(), std::chrono::seconds(10)).body;
        time.run_for(2);
        return page;
    }

    /// The deep link with which a mobile browser leaves the authorization page.
    std::string deep_link_from(const std::string& auth_url) {
        // The server's answer is a redirect, and its target is returned without being followed.
        return server.call("GET", auth_url.substr(server.base_url().size())).location;
    }

    test::FakeAndroid android;
    test::FakeIos ios;
};

TEST_F(Google, SignsInThroughTheBrowser) {
    press_google();
    EXPECT_FALSE(user->top_popup());
    EXPECT_THAT(browse(), HasSubstr("Login complete."));
    expect_signed_in();
    EXPECT_EQ(context().account.LOGGED_IN_METHOD, LoginMethod::oauth);
    EXPECT_EQ(table().player_name_label[0]->text(), "Demo");
    EXPECT_EQ(table_message(), context().notices.exp_award_msg);

    const Json exchange = server.requests(EXCHANGE).at(0).json();
    EXPECT_EQ(exchange["platform"], "desktop");
    EXPECT_EQ(exchange["install_id"], context().installation.INSTALL_ID);
    const services::TokenPair tokens = context().token_manager.tokens();
    // Neither the code, the verifier, the tokens nor the state may turn up in the log.
    expect_not_logged({exchange["code"], exchange["code_verifier"], tokens.access, tokens.refresh,
                       oauth::Redirect(oauth::split_url(opened_pages.back()).query).state});
}

TEST_F(Google, TheServerRefusesACodeThatWasIssuedForAnotherChallenge) {
    press_google();
    // The extra "x" changes the challenge the server remembers, so the client's unchanged verifier
    // no longer fits it. The code_challenge_method parameter does not match the searched text.
    opened_pages.back() = replace_all(opened_pages.back(), "code_challenge=", "code_challenge=x");
    browse();
    expect_signed_out();
    EXPECT_EQ(table_message(), "The authorization was not accepted.");
}

TEST_F(Google, TokensThatComeWithAnErrorAreNotKept) {
    // Status and tokens alone would pass for success; the error beside them must win.
    server.inject({.path = EXCHANGE,
                   .status = 200,
                   .body = R"({"error": "Suspended.", "access_token": "a", "refresh_token": "r"})"});
    press_google();
    browse();
    expect_signed_out();
    EXPECT_EQ(table_message(), "Suspended.");
    EXPECT_FALSE(has_stored_tokens());
}

TEST_F(Google, AnAttemptThatCannotStartOrNeverReturnsSaysSo) {
    // Without a client id the attempt fails before the popup closes, so the message belongs in the
    // form and the table stays silent.
    server.inject(
        {.path = "/api/auth/gclientid/desktop/", .status = 200, .body = R"({"google_client_id": ""})"});
    press_google();
    EXPECT_EQ(form_message(), "Failed to get Google login info");
    EXPECT_EQ(table_message(), "");

    // This address is reserved for documentation and is not one of the machine's own, so the
    // listener cannot open and no page may be shown.
    platform::set_env("VARNOK_LOOPBACK_HOST", "192.0.2.1");
    press_google();
    EXPECT_EQ(table_message(), "Login failed.");
    EXPECT_THAT(opened_pages, IsEmpty());

    platform::set_env("VARNOK_LOOPBACK_HOST", "");
    press_google();
    // Nobody visits the callback, so the attempt runs into its deadline of 300.
    time.run_for(300);
    EXPECT_EQ(table_message(), "no_code_received");
    EXPECT_THAT(server.requests(EXCHANGE), IsEmpty());
}

TEST_F(Google, QuittingClosesTheListener) {
    press_google();
    app->on_stop();
    EXPECT_EQ(browse(), "");
}

TEST_F(Google, OnAndroidARedirectThatArrivesTwiceSignsInOnce) {
    // The host has to be in place before the deep links are bound to it.
    context().host = android.host();
    app->features.google_sign_in.bind_deep_links();
    press_google();
    android.intent = deep_link_from(android.opened.at(0));
    // The redirect comes in through the handler and again through the resume, which finds the same
    // intent. Only one exchange may follow.
    android.new_intent_handlers.at(0)(android.intent);
    app->on_resume();
    time.run_for(2);
    expect_signed_in();
    EXPECT_EQ(table_message(), context().notices.exp_award_msg);
    ASSERT_THAT(server.requests(EXCHANGE), SizeIs(1));
    EXPECT_EQ(server.requests(EXCHANGE)[0].json()["platform"], "android");
}

TEST_F(Google, OnIosTheRedirectComesThroughTheListenerOrAResume) {
    context().host = ios.host();
    app->features.google_sign_in.bind_deep_links();
    // The same URL is left in the defaults and handed to the handler. Handling it must also empty
    // the defaults, or a later resume would deliver it again.
    ios.defaults[IosHost::PENDING_DEEP_LINK_KEY] = "app:/stray";
    ios.open_url_handlers.at(0)("app:/stray");
    time.run_for(0.1);
    EXPECT_EQ(table_message(), "no_pending_login");
    EXPECT_THAT(ios.defaults, IsEmpty());

    press_google();
    ios.defaults[IosHost::PENDING_DEEP_LINK_KEY] = deep_link_from(ios.opened.at(0));
    app->on_resume();
    time.run_for(2);
    expect_signed_in();
    EXPECT_EQ(server.requests(EXCHANGE).at(0).json()["platform"], "ios");
}

TEST_F(Google, ACompletionWaitsForTheTable) {
    launch();
    // The URL comes before the table exists, so its message has to be kept until there is a table
    // to show it.
    context().hooks.on_deep_link_url("app:/early");
    await_table();
    EXPECT_EQ(table_message(), "no_pending_login");
}

}  // namespace
}  // namespace varnok
