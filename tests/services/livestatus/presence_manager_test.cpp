/*
 * Runs presence connections against a local server and checks what reaches each side. A test
 * scripts the server with inject(), starts a Device, and compares the statuses in heard, the
 * frames in events and the retry delays in waits with exact lists. heard_until() takes the
 * statuses it returns out of heard, so a later call sees just what came afterwards, while waits
 * adds up over the whole test. A fault has to be injected before the step that meets it.
 */
#include "services/livestatus/presence_manager.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <cstdlib>

#include "tests/services/livestatus/device.h"

namespace varnok::services {
namespace {

using namespace std::chrono_literals;
using test::Device;
using test::eventually;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr auto ACTIVATE = "/api/session/activate/";
constexpr auto SOCKET = "/ws/presence/";
constexpr auto FAILED = "error: exception in connection";
constexpr auto NO_SESSION = "error: no session";

class Presence : public testing::Test {
protected:
    explicit Presence(test::Transport transport = test::Transport::plain) : server(transport) {}

    // Expects exactly these two statuses, so no unread status may be left in heard when a test
    // calls it.
    void connect(Device& device) {
        device.presence->start();
        ASSERT_THAT(device.heard_until("connected"), ElementsAre("connecting", "connected"));
    }

    // QCoreApplication keeps a reference to argc, so argc is declared first and outlives it;
    // likewise server must come before ada, whose account it creates.
    int argc = 0;
    QCoreApplication application{argc, nullptr};
    test::LocalServer server;
    test::Account ada = server.create_account();
};

TEST_F(Presence, ActivatesThenConnectsAndKeepsTheHeartbeat) {
    // The space and "&" in the device id show the difference between query and header:
    // "my+phone%261" in the first, unchanged text in the second. The short interval brings pongs
    // quickly.
    Device device(server, ada, "my phone&1", {.ping_interval = 20ms});
    connect(device);
    EXPECT_TRUE(device.presence->is_connected());
    // A plain API call made after connecting; as the third request it shows that the session and
    // device headers now go out with ordinary calls too.
    device.api.get_data_profile();

    const auto requests = server.requests();
    ASSERT_THAT(requests, SizeIs(3));
    const std::string session_id = device.api.session_id();
    EXPECT_EQ(requests[0].path, ACTIVATE);
    EXPECT_EQ(requests[1].path, SOCKET);
    EXPECT_THAT(requests[1].query,
                testing::StartsWith("session_id=" + session_id + "&device_id=my+phone%261&lang=zh-hans&ts="));
    EXPECT_EQ(requests[1].header("Authorization"), "Bearer " + ada.access_token);
    EXPECT_EQ(requests[1].header("Accept-Language"), "zh-hans");
    EXPECT_EQ(requests[2].header("X-Session-ID"), session_id);
    EXPECT_EQ(requests[2].header("X-Device-ID"), "my phone&1");

    ASSERT_TRUE(device.await([&] { return device.events.size() >= 2; }));
    EXPECT_EQ(device.events[0].type, "pong");
    EXPECT_THAT(server.socket_messages(), testing::Each(R"({"type":"ping"})"));
}

TEST_F(Presence, SendsWhatWasQueuedDuringTheRunInOrder) {
    Device device(server, ada, "pc");
    // No run has begun yet, so this message is discarded and is missing from the final list.
    device.presence->send_json({{"dropped", true}});
    // Holding the activation keeps the run short of its socket, which forces the next message into
    // the queue.
    server.inject({.path = ACTIVATE, .hold = true});
    device.presence->start();
    device.presence->send_json({{"z", "七"}, {"a", 1}});
    ASSERT_TRUE(server.await_requests(ACTIVATE));
    server.release();
    ASSERT_TRUE(eventually([&] { return server.socket_messages().size() == 1; }));

    device.presence->send_json({{"late", true}});
    ASSERT_TRUE(eventually([&] { return server.socket_messages().size() == 2; }));
    // Keys keep their insertion order, "z" before "a", and text beyond ASCII is escaped.
    EXPECT_THAT(server.socket_messages(), ElementsAre(R"({"z":"\u4e03","a":1})", R"({"late":true})"));
}

TEST_F(Presence, BacksOffWhileTheServerIsDownAndResumesItsSession) {
    Device device(server, ada, "pc", {}, 7);
    connect(device);
    server.stop();
    ASSERT_TRUE(device.await([&] { return device.waits.size() == 7; }));
    // The delay doubles from 1 and is capped at 30: after 16 comes 30 instead of 32, and it stays
    // there.
    EXPECT_THAT(device.waits, ElementsAre(1, 2, 4, 8, 16, 30, 30));
    EXPECT_EQ(device.heard.front(), "disconnected");
    EXPECT_EQ(device.heard.back(), FAILED);
    EXPECT_FALSE(device.presence->is_connected());

    // The seventh wait is endless, so only a stop that wakes it lets the next run begin.
    device.presence->stop();
    device.presence->start();
    // The eighth wait belongs to the new run, which starts again at 1 instead of carrying on at
    // 30.
    ASSERT_TRUE(device.await([&] { return device.waits.size() > 7; }));
    server.start();
    EXPECT_THAT(device.heard_until("connected"), Not(Contains("(timed out)")));
    EXPECT_EQ(device.waits.at(7), 1);
    // The connection before the outage did activate, so an empty list means that the restarted
    // server counts afresh and the client reused its session id.
    EXPECT_THAT(server.requests(ACTIVATE), IsEmpty());
}

TEST_F(Presence, ReportsEachWayAConnectionEndsAndTriesAgain) {
    Device device(server, ada, "pc");
    connect(device);
    // Codes 4401 and 4403 report a failed sign-in yet are retried, as 1011 is. A failed token
    // renewal, by contrast, ends the run.
    const std::pair<int, const char*> closes[] = {
        {4401, "auth_failed"}, {4403, "auth_failed"}, {1011, "disconnected"}};
    for (const auto& [code, status] : closes) {
        server.close_sockets(code);
        EXPECT_THAT(device.heard_until("connected"), ElementsAre(status, "connecting", "connected")) << code;
    }

    // A normal close reports no status of its own and sets the delay back to 1.
    server.close_sockets(1000);
    EXPECT_THAT(device.heard_until("connected"), ElementsAre("connecting", "connected"));

    // A refused upgrade counts as a failed attempt after the drop itself, and writes nothing to
    // stderr.
    server.inject({.path = SOCKET, .status = 403});
    testing::internal::CaptureStderr();
    server.drop_sockets();
    EXPECT_THAT(device.heard_until("connected"),
                ElementsAre("disconnected", "connecting", FAILED, "connecting", "connected"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    server.inject({.path = SOCKET, .close_code = 4401});
    server.drop_sockets();
    // "connected" comes twice here and heard_until() would stop at the first, so the test waits
    // for six statuses instead.
    ASSERT_TRUE(device.await([&] { return device.heard.size() >= 6; }));
    EXPECT_THAT(device.heard, ElementsAre("disconnected", "connecting", "connected", "auth_failed",
                                          "connecting", "connected"));

    // Reconnecting alone does not reset the delay. The three closes wait 1, 2, 4; the normal close
    // starts over with 1; then the drop, the 403, the second drop and the 4401 wait 2, 4, 8, 16.
    EXPECT_THAT(device.waits, ElementsAre(1, 2, 4, 1, 2, 4, 8, 16));
    EXPECT_THAT(server.requests(ACTIVATE), SizeIs(1));
}

TEST_F(Presence, GivesUpOnAStalledHandshakeWithoutShowingSecrets) {
    // The first wait is endless, so no second attempt can add statuses or output after the
    // timeout.
    Device device(server, ada, "pc", {.open_timeout = 50ms}, 1);
    server.inject({.path = SOCKET, .hold = true});
    testing::internal::CaptureStderr();
    device.presence->start();
    EXPECT_THAT(device.heard_until(FAILED), ElementsAre("connecting", FAILED));
    // The exact text leaves no room for the URL or the headers, which hold the session id and the
    // bearer token.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "PresenceWS: connection failed: timed out while opening\n");
}

TEST_F(Presence, AcceptsOnlyAnActivationThatNamesASession) {
    // Refused in turn: no id, an id that is not a string, a false flag, a failing status and a
    // body that is not JSON. With these used up, the sixth attempt gets the server's own answer.
    const std::pair<int, const char*> answers[] = {{200, R"({"ok":true})"},
                                                   {200, R"({"ok":true,"session_id":7})"},
                                                   {200, R"({"ok":false,"session_id":"s"})"},
                                                   {500, R"({"ok":true,"session_id":"s"})"},
                                                   {200, "<html>"}};
    for (const auto& [status, body] : answers)
        server.inject({.path = ACTIVATE, .status = status, .body = body});
    Device device(server, ada, "pc");
    device.presence->start();

    EXPECT_THAT(device.heard_until("connected"), Contains(NO_SESSION).Times(5));
    // A refused id must not be kept, or a later activation would send it.
    for (const auto& request : server.requests(ACTIVATE)) EXPECT_FALSE(request.header("X-Session-ID"));
}

TEST_F(Presence, ASignInElsewhereKicksForGood) {
    Device first(server, ada, "pc");
    connect(first);
    Device second(server, ada, "phone");
    connect(second);
    // Both devices share one account, so the second activation makes the server close the first
    // socket with 4001. The last status is the close reason followed by the code.
    EXPECT_THAT(first.heard_until("signed in elsewhere 4001"),
                ElementsAre("kicked", "signed in elsewhere 4001"));
    // The lost session is forgotten, so a later start has to activate again.
    EXPECT_EQ(first.api.session_id(), "");

    // With no reason given, the text before the code falls back to "kicked".
    server.close_sockets(4001);
    EXPECT_THAT(second.heard_until("kicked 4001"), ElementsAre("kicked", "kicked 4001"));
    // No wait and no further socket request: a kick ends the run instead of starting a retry.
    EXPECT_THAT(first.waits, IsEmpty());
    EXPECT_THAT(server.requests(SOCKET), SizeIs(2));

    connect(first);
    EXPECT_THAT(server.requests(ACTIVATE), SizeIs(3));
}

TEST_F(Presence, ADeviceThatWasPausedLearnsOfTheKickWhenItResumes) {
    Device paused(server, ada, "pc");
    connect(paused);
    paused.presence->stop();
    // The socket must be gone before the other sign-in, or the kick could reach it instead of the
    // resumed one.
    EXPECT_TRUE(eventually([&] { return server.open_sockets() == 0; }));
    server.call(ada, "POST", ACTIVATE);

    paused.presence->start();
    EXPECT_THAT(paused.heard_until("signed in elsewhere 4001"),
                ElementsAre("connecting", "connected", "kicked", "signed in elsewhere 4001"));
}

TEST_F(Presence, AFailedRenewalEndsTheRun) {
    Device device(server, ada, "pc");
    // An empty access token forces a renewal, and the server rejects this refresh token.
    device.tokens.save_tokens("", "revoked");
    device.presence->start();
    EXPECT_THAT(device.heard_until("auth_failed"), ElementsAre("connecting", "auth_failed"));
    EXPECT_THAT(server.requests(ACTIVATE), IsEmpty());

    device.tokens.save_tokens(ada.access_token, ada.refresh_token);
    connect(device);
    EXPECT_THAT(device.waits, IsEmpty());
}

TEST_F(Presence, ASignInDuringAFailingRenewalIsNotLost) {
    Device device(server, ada, "pc");
    device.tokens.save_tokens("", "revoked");
    // The failing renewal calls this path before it reports, so holding it leaves a gap in which
    // the new sign-in lands.
    server.inject({.path = "/api/logout/", .hold = true});
    device.presence->start();
    ASSERT_TRUE(server.await_requests("/api/logout/"));

    device.tokens.save_tokens(ada.access_token, ada.refresh_token);
    // This start arrives while the old run is still ending. It must be remembered, or the device
    // would stop at "auth_failed" with good tokens stored.
    device.presence->start();
    server.release();
    EXPECT_THAT(device.heard_until("connected"),
                ElementsAre("connecting", "auth_failed", "connecting", "connected"));
}

TEST_F(Presence, TheNextAccountDoesNotInheritAnActivationInFlight) {
    const test::Account bob = server.create_account({.email = "bob@example.com"});
    Device device(server, ada, "pc");
    server.inject({.path = ACTIVATE, .hold = true});
    device.presence->start();
    ASSERT_TRUE(server.await_requests(ACTIVATE));

    // The first account's activation is still held here. Its answer is released after the switch
    // and must not become the next account's session.
    device.presence->end_session();
    device.tokens.save_tokens(bob.access_token, bob.refresh_token);
    device.presence->start();
    server.release();

    EXPECT_THAT(device.heard_until("connected"), ElementsAre("connecting", "connected"));
    const auto activations = server.requests(ACTIVATE);
    ASSERT_THAT(activations, SizeIs(2));
    EXPECT_FALSE(activations[1].header("X-Session-ID"));

    device.presence->end_session();
    EXPECT_EQ(device.api.session_id(), "");
}

TEST_F(Presence, StartsAndStopsFromManyThreadsLeaveOneConnection) {
    Device device(server, ada, "pc");
    connect(device);
    // Each thread's last stop is followed by its own start, so however they interleave, the final
    // one of these calls is a start and the device ends up connected.
    const auto churn = [&] {
        for (int i = 0; i < 50; ++i) {
            device.presence->stop();
            device.presence->start();
            device.presence->send_json({{"i", i}});
            std::this_thread::sleep_for(1ms);
        }
    };
    { const std::jthread a(churn), b(churn), c(churn); }
    EXPECT_THAT(device.heard_until("connected"), ElementsAre("connecting", "connected"));
    // Sockets of earlier runs may still be closing on the server, so the count is polled.
    EXPECT_TRUE(eventually([&] { return server.open_sockets() == 1; }));
}

TEST_F(Presence, OddFramesBecomeEventsAndOnlyAHugeOneEndsTheConnection) {
    // An object with a text type is passed on whole under that type; one with no type, or a type
    // of 0, becomes "message". The padded object with type 7 and frames that hold no object arrive
    // under "raw", text with its padding cut. A lone surrogate turns into U+FFFD.
    const struct {
        std::string frame, type, data;
    } cases[] = {
        {R"({"type":"hello","n":1})", "hello", R"({"type":"hello","n":1})"},
        {R"({"n":1})", "message", R"({"n":1})"},
        {R"({"type":"hello","name":"\ud800x"})", "hello", R"({"type":"hello","name":"\ufffdx"})"},
        {R"({"type":0})", "message", R"({"type":0})"},
        {R"( {"type":7} )", "message", R"({"raw":"{\"type\":7}"})"},
        {"[1,2]", "message", R"({"raw":[1,2]})"},
        {"null", "message", R"({"raw":null})"},
        {" garbage\n", "message", R"({"raw":"garbage"})"},
    };
    Device device(server, ada, "pc");
    connect(device);

    std::vector<PresenceEvent> expected;
    for (const auto& [frame, type, data] : cases) {
        // A blank frame gives no event, so each row adds two to the list: one for text, one for
        // binary.
        server.push_text(" \n");
        server.push_text(frame);
        server.push_binary(frame);
        expected.insert(expected.end(), 2, {type, Json::parse(data)});
    }
    server.push_binary("a\xff");
    expected.push_back({"message", {{"raw", "a\uFFFD"}}});
    ASSERT_TRUE(device.await([&] { return device.events.size() >= expected.size(); }));
    EXPECT_THAT(device.heard, IsEmpty());

    // One byte over 1 MiB: the frame ends the connection and leaves no event.
    server.push_text(std::string(1024 * 1024 + 1, 'x'));
    EXPECT_THAT(device.heard_until("connected"), ElementsAre("disconnected", "connecting", "connected"));
    EXPECT_EQ(device.events, expected);
}

class SecurePresence : public Presence {
protected:
    SecurePresence() : Presence(test::Transport::tls) {}
};

TEST_F(SecurePresence, TalksOnlyToATrustedServer) {
    // OpenSSL finds its trusted certificates through this variable. The test changes it between
    // runs of one device, so each run has to read it again.
    setenv("SSL_CERT_FILE", server.certificate().c_str(), 1);
    Device device(server, ada, "pc", {}, 1);
    connect(device);
    device.presence->stop();
    ASSERT_TRUE(eventually([&] { return server.open_sockets() == 0; }));

    unsetenv("SSL_CERT_FILE");
    device.presence->start();
    EXPECT_THAT(device.heard_until(FAILED), ElementsAre("connecting", FAILED));
    // Still the request from the first run: the failed TLS handshake ends before an HTTP request
    // is sent.
    EXPECT_THAT(server.requests(SOCKET), SizeIs(1));

    // The first wait is endless, so this stop is what frees the device for another run.
    device.presence->stop();
    setenv("SSL_CERT_FILE", server.certificate().c_str(), 1);
    server.inject({.path = SOCKET, .close_code = 4001});
    device.presence->start();
    EXPECT_THAT(device.heard_until("kicked 4001"),
                ElementsAre("connecting", "connected", "kicked", "kicked 4001"));
}

}  // namespace
}  // namespace varnok::services
