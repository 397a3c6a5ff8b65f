/*
 * Tests the Google login attempts of the desktop and mobile clients, the URL and PKCE helpers
 * beneath them, and the receiver of Android deep links. The desktop tests read redirect_uri and
 * state out of the captured authorization page and then play the browser against a real loopback
 * listener, while the client's own clock is virtual and moves only when a test runs or settles it.
 * The mobile tests hand redirect URLs straight to the flow and judge its return value. Raw sockets
 * play the peers that stay silent or send requests no HTTP library would.
 */
#include <arpa/inet.h>

#include <future>
#include <latch>

#include "client/account/oauth/android_deep_link_intent.h"
#include "client/account/oauth/desktop_flow.h"
#include "client/account/oauth/mobile_flow.h"
#include "client/account/oauth/url_parts.h"
#include "tests/support/client/fake_hosts.h"
#include "tests/support/client/test_context.h"

namespace varnok::oauth {
namespace {

namespace http = services::http;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Returns the first match, already decoded. An absent parameter and an empty one both give "".
std::string parameter(const std::string& url, const std::string& wanted) {
    for (const auto& [name, value] : form_decode(split_url(url).query))
        if (name == wanted) return value;
    return "";
}

TEST(Authorization, TheChallengeIsThatOfRfc7636) {
    // The pair is the worked example of the RFC: the challenge is the SHA-256 of the verifier in
    // base64url without padding.
    EXPECT_EQ(code_challenge_of("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}

TEST(Authorization, EachAttemptHasItsOwnSecretsAndEightParameters) {
    // The second attempt exists only to show that the random parts differ, so its empty redirect
    // is never used.
    const Attempt attempt("id", "http://127.0.0.1:1/callback"), other("id", "");
    // Unpadded base64url carries 6 bits a character, so 32 bytes take 43 characters and 16 bytes
    // take 22.
    EXPECT_THAT(attempt.pkce.code_verifier, testing::MatchesRegex("[A-Za-z0-9_-]{43}"));
    EXPECT_THAT(attempt.state, testing::MatchesRegex("[A-Za-z0-9_-]{22}"));
    EXPECT_NE(attempt.pkce.code_verifier, other.pkce.code_verifier);
    EXPECT_NE(attempt.state, other.state);
    // The values are form-encoded, so a space in the scope becomes "+" and the colons and slashes
    // of the redirect are escaped. The URL carries the challenge; the verifier itself stays with
    // the attempt.
    EXPECT_EQ(attempt.auth_url("https://a.example/auth"),
              "https://a.example/auth?client_id=id&redirect_uri=http%3A%2F%2F127.0.0.1%3A1%2Fcallback"
              "&response_type=code&scope=openid+email+profile&state=" +
                  attempt.state + "&code_challenge=" + code_challenge_of(attempt.pkce.code_verifier) +
                  "&code_challenge_method=S256&prompt=select_account");
}

TEST(Authorization, UrlsAreSplitByTheGenericSyntax) {
    // The scheme comes back in lower case, the fragment is dropped, and ":/" inside a query is
    // left alone.
    EXPECT_EQ(split_url("A.b-1://h:8/p?q=:/#f"), (UrlParts{"a.b-1", "h:8", "/p", "q=:/"}));
    // A "?" after the "#" belongs to the fragment, so the query is empty.
    EXPECT_EQ(split_url("s:/p#f?x"), (UrlParts{"s", "", "/p", ""}));
    // The "://" stands in the query here and must not be taken for the end of a scheme.
    EXPECT_EQ(split_url("/p?u=http://x"), (UrlParts{"", "", "/p", "u=http://x"}));
    // A scheme cannot begin with a digit, so the whole text counts as the path.
    EXPECT_EQ(split_url("1s://h"), (UrlParts{"", "", "1s://h", ""}));
}

/// A connection that says nothing, unless told to, and never ends its side of it.
class RawConnection {
public:
    explicit RawConnection(const std::string& url) {
        // The URL must name its port, since at(1) throws for an authority without a colon.
        const std::string port = split(split_url(url).authority, ':').at(1);
        // The connection goes to the loopback address whatever host the URL names. Port and
        // address are both in network byte order.
        const sockaddr_in address{AF_INET, htons(std::stoi(port)), {htonl(INADDR_LOOPBACK)}, {}};
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~RawConnection() { close(socket_); }

    /// Whether the listener has neither answered nor hung up.
    bool is_waiting() const {
        char byte;
        // A closed connection makes recv return 0 and an answer makes it return 1; only an open
        // and quiet one fails with EAGAIN. An answer loses one byte to this check.
        return recv(socket_, &byte, 1, MSG_DONTWAIT) < 0 && errno == EAGAIN;
    }

    /// Sends `request` as it stands and returns all that comes back until the listener hangs up.
    std::string exchange(std::string_view request) const {
        EXPECT_EQ(send(socket_, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
        std::string reply;
        char buffer[4096];
        // Blocks until the peer closes, so a listener that kept the connection open after its
        // reply would hang the test here.
        for (ssize_t n; (n = recv(socket_, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, n);
        return reply;
    }

private:
    // Opened by this initializer, before the constructor's body connects it.
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

TEST(LoopbackListener, FinishesTheReplyThatIsUnderWayWhenItEnds) {
    std::optional<LoopbackListener> listener(std::in_place, "127.0.0.1");
    const std::string url = "http://127.0.0.1:" + std::to_string(listener->port());
    // Serves as the signal: the listener hangs up on this connection once it has begun to end.
    const RawConnection idle(url);
    std::latch asked(1);
    listener->serve([&](const std::string&) {
        asked.count_down();
        while (idle.is_waiting()) std::this_thread::yield();  // Until the listener is ending.
        return LoopbackListener::Reply{200, "page"};
    });

    auto response = std::async(std::launch::async, [&] { return http::send({.method = "GET", .url = url}); });
    // Without this wait the listener could be gone before the request came in, and no reply would
    // be under way.
    asked.wait();
    // Dropping the idle connection frees the handler, and the reset must still let its reply go
    // out whole.
    listener.reset();
    EXPECT_EQ(response.get().body, "page");
}

class DesktopFlow : public test::ContextTest {
protected:
    void start() {
        capture_web_pages();
        // Cleared before the new attempt starts, so that anything the replaced attempt still
        // reported would be seen.
        results.clear();
        flow.start_google_login_desktop("id", [this](const CallbackResult& r) { results.push_back(r); });
        callback = parameter(opened_pages.back(), "redirect_uri");
        state = parameter(opened_pages.back(), "state");
    }

    http::Response visit(const std::string& url, const std::string& method = "GET") {
        const http::Response response = http::send({.method = method, .url = url});
        // Lets the outcome of the request reach `results` before the caller looks at them.
        time.settle();
        return response;
    }

    GoogleOAuthDesktop flow{context};
    std::vector<CallbackResult> results;
    std::string callback;
    std::string state;
};

TEST_F(DesktopFlow, StrayRequestsAndASilentConnectionLeaveTheAttemptWaiting) {
    use_language(Language::CHN);
    start();
    EXPECT_THAT(callback, testing::MatchesRegex("http://127\\.0\\.0\\.1:[0-9]+/callback"));
    const RawConnection idle(callback);
    EXPECT_EQ(visit(replace_all(callback, "callback", "favicon.ico")).status_code, 204);
    // The path must match exactly; even a trailing slash makes it a stray request.
    EXPECT_EQ(visit(callback + "/").status_code, 204);
    EXPECT_GE(visit(callback, "DELETE").status_code, 400);
    // Another method gets the library's own answer for a path it does not serve, without waiting for a
    // body that was never announced.
    const std::string target = split_url(callback).path + "?code=c&state=" + state;
    // Each target carries a code and the right state, so a listener that overlooked the method
    // would end the attempt here.
    for (const std::string& request :
         {"POST " + target + " HTTP/1.1\r\nHost: h\r\n\r\n", "PUT " + target + " HTTP/1.1\r\n\r\n",
          "POST " + target + " HTTP/1.1\r\nContent-Length: 3\r\n\r\nc=c"}) {
        EXPECT_THAT(RawConnection(callback).exchange(request),
                    testing::StartsWith("HTTP/1.1 404 Not Found\r\n"))
            << request;
    }
    EXPECT_THAT(results, IsEmpty());
    EXPECT_TRUE(idle.is_waiting());

    // The empty code is passed over and the first one with content wins: "4%2Fa+b" decodes to "4/a
    // b", and "z" is ignored.
    EXPECT_EQ(visit(callback + "?code=&code=4%2Fa+b&code=z&state=" + state).body,
              "<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>Done</title></head>\n"
              "<body style=\"font-family: system-ui; padding: 24px;\">\n"
              "  <h3>登录完成。您可以关闭此窗口。</h3>\n</body></html>");
    const Grant grant = std::get<Grant>(results.at(0));
    EXPECT_EQ(grant.code, "4/a b");
    EXPECT_EQ(grant.redirect_uri, callback);
    // The grant must return the very verifier whose challenge was in the opened page, or the code
    // could not be exchanged.
    EXPECT_EQ(code_challenge_of(grant.code_verifier), parameter(opened_pages.back(), "code_challenge"));
    // Success closes the listener, which drops the silent connection and leaves later requests
    // unanswered.
    EXPECT_FALSE(idle.is_waiting());
    EXPECT_FALSE(visit(callback).answered());
}

TEST_F(DesktopFlow, FailuresEndTheAttempt) {
    // The order of the checks shows here: the state first, then an error, then the code. An error
    // text with a foreign state is therefore never passed on, and access_denied wins over the code
    // beside it. STATE stands for the attempt's real state.
    const struct {
        const char* query;
        int status;
        const char* page;
        const char* error;
    } cases[] = {
        {"?code=c", 400, "State mismatch", "state_mismatch"},
        {"?error=Call+this+number&state=other", 400, "State mismatch", "state_mismatch"},
        {"?code=&state=STATE", 400, "Missing authorization code", "missing_code"},
        {"?code=c&error=access_denied&state=STATE", 200, "Login canceled", "access_denied"},
    };
    for (const auto& [query, status, page, error] : cases) {
        // A failure ends its attempt, so each case needs a new one.
        start();
        const http::Response response = visit(callback + replace_all(query, "STATE", state));
        EXPECT_EQ(response.status_code, status) << query;
        EXPECT_THAT(response.body, HasSubstr(page));
        EXPECT_THAT(results, ElementsAre(CallbackResult(Failure{error}))) << query;
    }
}

TEST_F(DesktopFlow, ANewAttemptCancelsTheOldOneAndHasItsOwnDeadline) {
    start();
    const std::string old_callback = callback;
    time.run_for(100);
    start();
    // The new listener may happen to get the old port, and then the old URL rightly reaches the
    // new attempt.
    EXPECT_TRUE(old_callback == callback || !visit(old_callback).answered());

    // By now 399 have passed since the first start. A deadline of 300 left over from that attempt
    // would have fired at 200 of these 299.
    time.run_for(299);
    EXPECT_THAT(results, IsEmpty());
    time.run_for(1);
    EXPECT_THAT(results, ElementsAre(CallbackResult(Failure{"no_code_received"})));
    EXPECT_FALSE(visit(callback).answered());
}

class MobileFlow : public test::ContextTest {
protected:
    // The members, `flow` among them, are built before this body runs, so the flow has to look up
    // the host when a login starts.
    MobileFlow() { context.host = android.host(); }

    void start() {
        // The result is empty when the attempt has started and holds a Failure otherwise. The
        // platform is accepted in capitals too.
        ASSERT_FALSE(flow.start_login("ANDROID", "12-ab.apps.googleusercontent.com"));
        state = parameter(android.opened.back(), "state");
    }

    /// The error of that redirect, or "granted".
    std::string outcome(const std::string& url) {
        const CallbackResult result = flow.handle_redirect_url(replace_all(url, "STATE", state));
        return std::holds_alternative<Grant>(result) ? "granted" : std::get<Failure>(result).error;
    }

    // The scheme is the client id with its dotted parts in reverse order, followed by a single
    // slash.
    const std::string redirect = "com.googleusercontent.apps.12-ab:/oauth2redirect";
    test::FakeAndroid android;
    GoogleOAuthMobile flow{context};
    std::string state;
};

TEST_F(MobileFlow, OnlyMobilePlatformsStartAnAttempt) {
    // A refused start must leave no trace: no progress flag, and no attempt for a redirect to
    // complete.
    EXPECT_EQ(flow.start_login("desktop", "id"), Failure{"unsupported_platform"});
    EXPECT_FALSE(context.account.oauth_in_progress);
    EXPECT_EQ(outcome(redirect), "no_pending_login");
    start();
    EXPECT_TRUE(context.account.oauth_in_progress);
    EXPECT_EQ(parameter(android.opened.at(0), "redirect_uri"), redirect);
}

TEST_F(MobileFlow, WhatEachRedirectDoesToTheAttempt) {
    // A redirect that is not ours, or that lacks its state or has neither code nor error, leaves
    // the attempt waiting. One that carries a wrong state ends it, as do a real error and a grant.
    const struct {
        std::string url;
        const char* outcome;
        bool keeps_waiting;
    } cases[] = {
        {"com.googleusercontent.apps.other:/oauth2redirect?code=c&state=STATE", "unexpected_redirect", true},
        {replace_all(redirect, ":/", "://") + "?code=c&state=STATE", "unexpected_redirect", true},
        {redirect + "?code=&state=STATE", "missing_code_or_state", true},
        {redirect + "?error=Call+this+number", "missing_code_or_state", true},
        {redirect + "?error=Call+this+number&state=other", "state_mismatch", false},
        {redirect + "?code=c&state=other", "state_mismatch", false},
        {redirect + "?error=access_denied&state=STATE", "access_denied", false},
        {redirect + "?code=c&state=STATE", "granted", false},
    };
    for (const auto& [url, expected, keeps_waiting] : cases) {
        start();
        EXPECT_EQ(outcome(url), expected) << url;
        // A flawless redirect serves as the probe: it is granted only if the attempt survived the
        // first one. It also leaves nothing pending for the next case.
        EXPECT_EQ(outcome(redirect + "?code=c&state=STATE"), keeps_waiting ? "granted" : "no_pending_login")
            << url;
    }
}

class DeepLinkReceiver : public testing::Test, public test::WithVirtualTime {
protected:
    AndroidDeepLinkIntent receiver(DeepLinkOptions options) {
        return AndroidDeepLinkIntent([this](const std::string& url) { urls.push_back(url); }, options);
    }

    test::FakeAndroid android;
    std::vector<std::string> urls;
};

TEST_F(DeepLinkReceiver, HandsAllowedUrlsToTheClockAndNeverPrintsAQuery) {
    // This URL is there before anything is bound, so bind() itself has to dispatch it. Its scheme
    // passes the allowlist despite the capitals.
    android.intent = "APP:/launch?code=secret";
    AndroidDeepLinkIntent links = receiver({.allowed_schemes = {"app"}, .debug = true});
    testing::internal::CaptureStdout();
    // A host without Android does not count as bound, so the second call still binds. The third is
    // skipped, or the launch URL would be dispatched twice.
    links.bind(Host{});
    links.bind(android.host());
    links.bind(android.host());
    // The handler is called from a foreign thread, which is joined before the output is read. The
    // empty URL and the missing one leave neither a line nor a dispatch.
    std::jthread([&] {
        for (const char* url : {"other:/x?code=secret", "", "app:/new"})
            android.new_intent_handlers.at(0)(url);
        android.new_intent_handlers.at(0)(std::nullopt);
    }).join();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[AndroidDeepLinkIntent] Not android; bind() no-op.\n"
              "[AndroidDeepLinkIntent] Dispatch URL: APP:/launch\n"
              "[AndroidDeepLinkIntent] Bound successfully.\n"
              "[AndroidDeepLinkIntent] Already bound; skipping.\n"
              "[AndroidDeepLinkIntent] URL rejected by allowlist: other:/x\n"
              "[AndroidDeepLinkIntent] Dispatch URL: app:/new\n");
    // Even the launch URL, though already logged as dispatched, waits for the clock to run.
    EXPECT_THAT(urls, IsEmpty());
    time.settle();
    EXPECT_THAT(urls, ElementsAre("APP:/launch?code=secret", "app:/new"));
}

TEST_F(DeepLinkReceiver, FiltersByHostAndFallsSilentWhenDestroyed) {
    {
        AndroidDeepLinkIntent links = receiver({.allowed_hosts = {"host"}});
        links.bind(android.host());
        // In "app:/host" the word is a path and there is no authority, so the host filter rejects
        // it.
        for (const char* url : {"app:/host", "any://host/x"}) android.new_intent_handlers.at(0)(url);
        time.settle();
    }
    // The host still holds the handler after the receiver is gone, so calling it then must do
    // nothing.
    android.new_intent_handlers.at(0)("any://host/late");
    time.settle();
    EXPECT_THAT(urls, ElementsAre("any://host/x"));
}

}  // namespace
}  // namespace varnok::oauth
