/*
 * Tests how expiry is read from a token, and how the manager renews, keeps and drops its pair when
 * talking to a local HTTP server. The fixture signs in with an access token due for renewal; the
 * tests then inject server faults, call refresh_if_needed or logout, and compare the pair in
 * memory with what a second manager loads from storage. renew_while holds back the server's
 * answer, so that a sign-out, a new sign-in or a cancel can fall in the middle of a renewal.
 */
#include "services/credvault/secure_token_manager.h"

#include <gmock/gmock.h>

#include <future>
#include <latch>

#include "common/base64.h"
#include "services/credvault/jwt.h"
#include "tests/support/main/log_capture.h"
#include "tests/support/server/local_server.h"

namespace varnok::services {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* REFRESH = "/api/token/refresh/";

std::string jwt(const std::string& claims) {
    // The parts of a JWT carry no base64 padding, hence the trim.
    return "e30." + trim_end(base64url_encode(claims), '=') + ".c2ln";
}

TEST(Jwt, OnlyANumericExpiryCounts) {
    // The clock stands at 1000, so an expiry of 1060 leaves 60, and 990.5 leaves -9.5, which is
    // rounded down to -10. A token whose expiry is missing, not a number or unreadable counts as
    // expired at 0, hence -1000.
    const std::pair<std::string, int> cases[] = {{jwt(R"({"exp":1060})"), 60},
                                                 {jwt(R"({"exp":990.5})"), -10},
                                                 {jwt(R"({"exp":"1060"})"), -1000},
                                                 {jwt("{}"), -1000},
                                                 {jwt("[1060]"), -1000},
                                                 {"a.!.c", -1000},
                                                 {"opaque", -1000},
                                                 {"", 0}};
    for (const auto& [token, left] : cases)
        EXPECT_EQ(remaining_time(token, std::chrono::sys_seconds(1000s)).count(), left) << token;
    // Far beyond what an integer of seconds can hold: the conversion must not overflow into the
    // past.
    EXPECT_GT(remaining_time(jwt(R"({"exp":1e300})"), {}), 0s);
}

/// Signed in, with an access token that is about to run out.
struct TokenRenewal : testing::Test {
    TokenRenewal() { manager.save_tokens(ada.access_token, ada.refresh_token); }

    // A separate manager reads the storage afresh, so this shows what was really written and not
    // what manager remembers.
    TokenPair stored() const { return SecureTokenManager(server.api_url()).tokens(); }

    /// The result of a renewal during which `meanwhile` happens.
    bool renew_while(test::Fault fault, const std::function<void()>& meanwhile) {
        fault.path = REFRESH;
        fault.hold = true;
        // Forgets earlier requests, so that the wait below can't be satisfied by one from a
        // previous renewal.
        server.clear_requests();
        server.inject(fault);
        auto renewal = std::async(std::launch::async, [&] { return manager.refresh_if_needed(); });
        // Once the request has arrived the renewal is under way and its answer is held, so
        // meanwhile runs in the middle of it.
        EXPECT_TRUE(server.await_requests(REFRESH));
        meanwhile();
        // Must come before get, which would otherwise wait for an answer that is still held back.
        server.release();
        return renewal.get();
    }

    // The order of these three matters: the account is made on the server, and the manager needs
    // its address.
    test::LocalServer server;
    // A life of 59 seconds is short enough to be renewed at once, while the 90 seconds used for
    // bob below are not.
    test::Account ada = server.create_account({.access_lifetime = 59});
    SecureTokenManager manager{server.api_url()};
};

TEST_F(TokenRenewal, HappensOnlyWithinTheMarginAndOnlyWhenSignedIn) {
    const test::Account bob = server.create_account({.email = "bob@example.com", .access_lifetime = 90});
    manager.save_tokens(bob.access_token, bob.refresh_token);
    // True without a request: the token still has time enough.
    EXPECT_TRUE(manager.refresh_if_needed());
    manager.save_tokens(ada.access_token, "");
    // Ada's token is due, but without a refresh token there is nothing to renew it with.
    EXPECT_FALSE(manager.refresh_if_needed());
    EXPECT_THAT(server.requests(), IsEmpty());

    manager.save_tokens("", ada.refresh_token);
    EXPECT_TRUE(manager.is_expired());
    server.inject({.status = 200, .body = R"({"access":"new","refresh":"ignored"})"});
    EXPECT_TRUE(manager.refresh_if_needed());
    // The new access token is taken, and the refresh token in the answer is not: the old one
    // stays.
    EXPECT_EQ(stored(), (TokenPair{"new", ada.refresh_token}));
    EXPECT_FALSE(server.requests(REFRESH).at(0).header("Authorization"));
}

TEST_F(TokenRenewal, ConcurrentCallersShareOne) {
    constexpr int CALLERS = 8;
    // The delay keeps the first renewal in flight while the other callers come in.
    server.inject({.path = REFRESH, .delay = 0.2});
    std::latch start(CALLERS);
    std::vector<std::future<std::string>> results;
    for (int i = 0; i < CALLERS; ++i)
        results.push_back(std::async(std::launch::async, [&] {
            // Lets the callers go when all eight have arrived. Each needs a thread of its own for
            // that, hence launch::async.
            start.arrive_and_wait();
            return manager.refresh_if_needed() ? manager.access_token() : "";
        }));

    for (auto& result : results) {
        const std::string token = result.get();
        // A caller that was let through with the old token would differ from the stored one here.
        EXPECT_EQ(token, stored().access);
    }
    EXPECT_GT(manager.get_remaining_time(), 60s);
    EXPECT_EQ(server.requests(REFRESH).size(), 1u);
}

TEST_F(TokenRenewal, AnyFailureSignsOut) {
    // In order: a refusal that echoes the token, which is masked in the log; an answer without a
    // usable token, which logs no reason; a cut-off answer; and a dropped connection.
    const std::pair<test::Fault, std::string> cases[] = {
        {{.status = 401, .body = "bad opaque-refresh"}, "error Token refresh failed: 401 bad ***\n"},
        {{.status = 200, .body = R"({"access":""})"}, ""},
        {{.status = 200, .body = R"({"access":"cut off)"},
         "error Exception during token refresh: the answer is not a JSON object\n"},
        {{.drop = true}, "error Exception during token refresh: "},
    };
    for (const auto& [fault, reason] : cases) {
        const test::LogCapture log;
        // The server doesn't know this token, which is why the logout that follows a failed
        // renewal is answered with 401.
        manager.save_tokens("", "opaque-refresh");
        server.inject(fault);
        EXPECT_FALSE(manager.refresh_if_needed());
        EXPECT_EQ(manager.tokens(), TokenPair{});
        EXPECT_EQ(stored(), TokenPair{});
        EXPECT_THAT(log.text(), testing::StartsWith(reason));
        EXPECT_THAT(log.text(), testing::EndsWith("info  Refresh failed — logging out user.\n"
                                                  "warning Server logout failed (status 401).\n"));
        // The logout still carries the old refresh token, although the pair is empty by now.
        EXPECT_EQ(server.requests("/api/logout/").back().body, R"({"refresh":"opaque-refresh"})");
    }
}

TEST_F(TokenRenewal, CannotUndoASignOut) {
    // The server answers this renewal normally, and the pair it brings must be thrown away.
    EXPECT_FALSE(renew_while({}, [&] { manager.clear_tokens(); }));
    EXPECT_EQ(manager.tokens(), TokenPair{});
    EXPECT_EQ(stored(), TokenPair{});
}

TEST_F(TokenRenewal, CannotWipeOrOverwriteANewerSignIn) {
    // A renewal that succeeds must not overwrite the newer pair, and one that is refused must not
    // wipe it.
    for (const test::Fault& outcome : {test::Fault{}, test::Fault{.status = 401}}) {
        manager.save_tokens(ada.access_token, ada.refresh_token);
        EXPECT_TRUE(renew_while(outcome, [&] { manager.save_tokens("newer", "sign-in"); }));
        EXPECT_EQ(manager.tokens(), (TokenPair{"newer", "sign-in"}));
        EXPECT_EQ(stored(), manager.tokens());
    }
}

TEST_F(TokenRenewal, CancelledAtExitKeepsTheSignIn) {
    const test::LogCapture log;
    // A cancelled renewal answers false like a failed one, but doesn't sign out and logs nothing.
    EXPECT_FALSE(renew_while({}, [&] { manager.cancel_requests(); }));
    EXPECT_EQ(stored(), (TokenPair{ada.access_token, ada.refresh_token}));
    EXPECT_EQ(log.text(), "");
}

TEST_F(TokenRenewal, LogoutRevokesTheTokenAndClearsEvenOffline) {
    const test::LogCapture log;
    manager.logout();
    manager.logout();
    // One line for two logouts: the second has no token left to report to the server.
    EXPECT_EQ(log.text(), "info Server acknowledged logout.\n");
    EXPECT_EQ(server.call("POST", REFRESH, {{"refresh", ada.refresh_token}}).status, 401);

    manager.save_tokens("access", "refresh");
    server.stop();
    manager.logout();
    EXPECT_THAT(log.text(), HasSubstr("error Logout notification failed: "));
    // The pair is cleared even though the server couldn't be told.
    EXPECT_EQ(stored(), TokenPair{});
}

}  // namespace
}  // namespace varnok::services
