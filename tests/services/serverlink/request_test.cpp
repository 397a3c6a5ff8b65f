/*
 * Checks the request layer that the client's API calls share: which headers go out, when a token
 * is renewed, and what a caller gets when no usable answer comes. A request renews an expired
 * token first, then sends. Transport failures do not throw but give a substitute answer in the
 * client's language and a log line in English. Client and token manager are used from several
 * threads at once, so the last part covers cancelling, a single shared renewal and malformed
 * bodies.
 */
#include <future>

#include "tests/services/serverlink/signed_in_test.h"

namespace varnok::services {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;
using ApiRequest = SignedInTest;

TEST_F(ApiRequest, CarriesTheHeadersThatApply) {
    // A failing status is still an answer: it is passed on unchanged and leaves no log line.
    answer_next(500, "oops");
    const ApiResponse answer = client.request("GET", "/x/", {.require_auth = false});
    EXPECT_EQ(answer.status_code, 500);
    EXPECT_EQ(answer.text, "oops");
    EXPECT_EQ(log.text(), "");
    const auto bare = server.requests().back();
    EXPECT_EQ(bare.header("Accept-Language"), "en");
    // The token is left out because the call asked for no authentication, the others because no
    // session, device or body was set.
    for (const char* name : {"Authorization", "X-Session-ID", "X-Device-ID", "Content-Type"})
        EXPECT_FALSE(bare.header(name)) << name;

    SecureAPIClient chinese(server.api_url(), tokens, "zh-hans");
    // Activating stores the device id for later requests; the session id is then set by hand to a
    // known value.
    chinese.activate_session("device");
    chinese.set_session_id("session");
    chinese.request(
        "POST", "/x/",
        {.json = Json{{"b", "密"}, {"a", 1}}, .headers = {{"authorization", "mine"}, {"X-Own", "1"}}});
    const auto full = server.requests().back();
    EXPECT_EQ(full.body, R"({"b":"\u5bc6","a":1})");
    const FormFields expected{{"Authorization", "Bearer " + ada.access_token},
                              {"Accept-Language", "zh-hans"},
                              {"X-Session-ID", "session"},
                              {"X-Device-ID", "device"},
                              {"Content-Type", "application/json"},
                              {"X-Own", "1"}};
    // The caller's "authorization" loses to the client's token although its case differs, while
    // "X-Own" passes through.
    for (const auto& [name, value] : expected) EXPECT_EQ(full.header(name), value);
}

TEST_F(ApiRequest, RenewsAnExpiredTokenFirstAndSendsNothingWhenSignedOut) {
    tokens.save_tokens("expired", ada.refresh_token);
    EXPECT_EQ(client.request("GET", "/dataprofile/").status_code, 200);
    // A request without authentication renews an expired token too, which is why two refreshes are
    // counted.
    tokens.save_tokens("expired", ada.refresh_token);
    client.request("GET", "/x/", {.require_auth = false});
    EXPECT_EQ(server.requests("/api/token/refresh/").size(), 2u);

    tokens.clear_tokens();
    server.clear_requests();
    // A language with no text of its own, here "fr", falls back to English.
    for (const auto& [language, text] :
         {std::pair{"fr", "Authentication required. "}, {"zh-hans", "需要身份验证。"}})
        EXPECT_THAT(SecureAPIClient(server.api_url(), tokens, language).request("GET", "/x/"),
                    IsSubstitute(text));
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_EQ(log.text(), "");
}

TEST_F(ApiRequest, EachTransportFailureGivesItsSubstitute) {
    // The server holds the request without answering, so the 500ms limit is what ends it.
    server.inject({.hold = true});
    EXPECT_THAT(SecureAPIClient(server.api_url(), tokens, "en", 500ms).request("GET", "/x/"),
                IsSubstitute("Request timed out. "));

    // A line break in a value would start a new header, so the request is refused with an error.
    client.set_session_id("one\r\nX-Evil: two");
    EXPECT_THAT(client.request("GET", "/x/"), IsSubstitute("An unexpected error occurred."));
    // Without this reset the next call would fail on the header again and not on the stopped
    // server.
    client.set_session_id({});

    server.stop();
    EXPECT_THAT(client.request("GET", "/x/"), IsSubstitute("Connection not available. "));

    // A certificate that is not trusted is reported just like a server that cannot be reached, in
    // the text and in the log.
    const test::LocalServer untrusted(test::Transport::tls);
    EXPECT_THAT(SecureAPIClient(untrusted.api_url(), tokens, "zh-hans").request("GET", "/x/"),
                IsSubstitute("无法连接到服务器。"));

    EXPECT_EQ(log.text(),
              "error Request timed out.\n"
              "error Unexpected error: a header holds a control character\n"
              "error Connection error: Server is not reachable.\n"
              "error Connection error: Server is not reachable.\n");
}

TEST_F(ApiRequest, ADroppedPatchArrivesOnce) {
    ASSERT_TRUE(client.get_data_profile());  // Would leave a connection open to be tried again.
    // The server records the request and then drops the connection. Sending it again could grant
    // the bonus twice, so the caller gets the failure instead.
    server.inject({.drop = true});
    EXPECT_THAT(client.request("PATCH", "/profile/progress/", {.json = Json{{"bonus_exp", true}}}),
                IsSubstitute("Connection not available. "));
    EXPECT_EQ(server.requests("/api/profile/progress/").size(), 1u);
}

TEST_F(ApiRequest, CancellingEndsRequestsAndRenewalsInFlight) {
    // With a limit of one hour, a timeout cannot be what ends the two calls. The two holds are for
    // the request and for the renewal.
    SecureAPIClient patient(server.api_url(), tokens, "en", 1h);
    server.inject({.hold = true, .times = 2});
    const auto fetch = [&] { return patient.get_data_profile().has_value(); };

    auto request = std::async(std::launch::async, fetch);
    EXPECT_TRUE(server.await_requests("/api/dataprofile/"));
    // The first request is already in flight, so the second one alone meets the expired token and
    // stops in the renewal.
    tokens.save_tokens("expired", ada.refresh_token);
    auto renewal = std::async(std::launch::async, fetch);
    EXPECT_TRUE(server.await_requests("/api/token/refresh/"));

    patient.cancel_requests();
    EXPECT_FALSE(request.get());
    EXPECT_FALSE(renewal.get());
    // A cancelled renewal is not a rejected one, so the refresh token must survive.
    EXPECT_EQ(tokens.get_refresh_token(), ada.refresh_token);
}

TEST_F(ApiRequest, ServesManyThreadsWithOneRenewal) {
    tokens.save_tokens("expired", ada.refresh_token);
    {
        // The threads are joined when this vector is destroyed at the end of the block, before the
        // refreshes are counted.
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i)
            threads.emplace_back([&] {
                client.set_session_id(client.activate_session("device").object().value("session_id", ""));
                EXPECT_TRUE(client.update_profile_settings({.nickname = "Grace"}));
                // All threads write the same nickname, so the check holds whichever answer was
                // stored last.
                EXPECT_EQ(client.profile().value()["nickname"], "Grace");
            });
    }
    EXPECT_EQ(server.requests("/api/token/refresh/").size(), 1u);
}

TEST_F(ApiRequest, NoShapeOfAnswerThrowsOrPassesForSuccess) {
    const Json callback{{"code", "c0de"}, {"code_verifier", "v3rifier"}, {"redirect_uri", "uri"}};
    for (const int status : {200, 502}) {
        for (
            const char* body :
            {"<html>Bad gateway</html>", "", "[1]", "null",
             R"({"user":[],"profile":7,"payload":null,"google_client_id":{},"access_token":1,"ok":"yes"})"}) {
            SCOPED_TRACE(std::to_string(status) + " " + body);
            // The fault set below does not wear off, so the one from the previous round has to be
            // removed first.
            server.clear_faults();
            server.inject({.status = status, .body = body, .times = test::Fault::ALWAYS});
            // Each round ends with a logout that clears the tokens, so the next one has to sign in
            // again.
            sign_in();

            EXPECT_FALSE(client.get_game_params());
            EXPECT_FALSE(client.get_data_profile());
            EXPECT_FALSE(client.get_game_state());
            EXPECT_FALSE(client.update_profile_settings({}));
            EXPECT_FALSE(client.update_game_progress({}, true));
            EXPECT_FALSE(client.update_game_state({}));
            EXPECT_FALSE(client.get_google_client_id("desktop"));
            EXPECT_EQ(client.send_feedback("en", "s", "m").error, "Feedback submission failed. ");
            EXPECT_NE(client.get_leaderboard().at("ok"), true);
            // A password change hands the answer back as it came, whereas an unusable login answer
            // is replaced by one with status 0.
            EXPECT_EQ(client.change_password("a", "b", "b").text, body);
            EXPECT_EQ(client.login("e", "password").status_code, 0);
            EXPECT_NO_THROW(client.register_("e", "password"));
            client.login_with_google_backend("desktop", callback);
            // None of the sign-in attempts above may have replaced the stored token, not even the
            // body whose "access_token" is a number.
            EXPECT_EQ(tokens.access_token(), ada.access_token);
            EXPECT_THROW(client.activate_session("device"), std::runtime_error);
            // Logging out comes last because it clears the tokens that the calls above need.
            EXPECT_THAT(client.logout(), testing::Optional(IsSubstitute("Logout failed")));
        }
    }
    EXPECT_THAT(log.text(), HasSubstr("error Exception during get_profile: the answer is not JSON\n"));
    EXPECT_THAT(log.text(), HasSubstr("error Failed to load profile: [1]\n"));
    EXPECT_THAT(log.text(), HasSubstr("error  Exception during register: the answer is not JSON\n"));
}

}  // namespace
}  // namespace varnok::services
