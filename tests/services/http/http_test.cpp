/*
 * Exercises the HTTP client against two kinds of peer. LocalServer answers over plain or TLS
 * transport and can be told to misbehave; it serves the tests of trust, redirects, limits and
 * stopping, which look at the requests that arrived. Listener is a bare socket that sends bytes at
 * a chosen pace, for the tests of time-outs. The client reports through the failure field of its
 * Response, which tells connection trouble, time-outs, stops and other refusals apart. The last
 * test covers redact, which masks secrets in text.
 */
#include "services/http/http.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "services/http/redact.h"
#include "tests/support/server/local_server.h"

namespace varnok::services::http {
namespace {

using namespace std::chrono_literals;
using test::LocalServer;

Request with_credentials(std::string method, std::string url) {
    Request request{.method = std::move(method), .url = std::move(url)};
    request.set_header("Authorization", "Bearer secret");
    request.set_header("X-Session-ID", "session");
    // A GET goes without a body; other methods carry a secret there too, so tests can see whether
    // a redirect takes it along.
    if (request.method != "GET") request.set_json({{"password", "secret"}});
    return request;
}

test::Fault redirect(int status, const std::string& location) {
    return {.path = "/from/", .status = status, .headers = {{"Location", location}}};
}

/// A loopback socket that listens but accepts only when told.
struct Listener {
    Listener() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        EXPECT_EQ(listen(socket, 4), 0);
        // No port was set, so bind let the kernel pick a free one, and this reads back which.
        EXPECT_EQ(getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size), 0);
        // Starts at the colon, so a test puts "http" or "https" in front to choose the protocol.
        host = "://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    ~Listener() { close(socket); }

    /// Takes one connection and its request, sends `start` whole and then the rest of `bytes`, `step` at a
    /// time and `pause` apart. Answers how many bytes went out before the client hung up, or all of them.
    std::size_t drip(std::string_view bytes, std::size_t start, std::size_t step,
                     std::chrono::milliseconds pause) const {
        const int connection = accept(socket, nullptr, nullptr);
        char request[4096];
        EXPECT_GT(recv(connection, request, sizeof request, 0), 0);
        std::size_t sent = 0;
        // The first chunk is start bytes long and later ones step. The callers pass the length of
        // the head as start, so that the pace applies to the body alone.
        for (std::size_t chunk = start; sent < bytes.size(); chunk = step) {
            // MSG_NOSIGNAL turns a client that hung up into an error return; otherwise SIGPIPE
            // would end the test process.
            const ssize_t out =
                send(connection, bytes.data() + sent, std::min(chunk, bytes.size() - sent), MSG_NOSIGNAL);
            if (out <= 0) break;
            // Counts what the kernel took, which can be more than the client has read.
            sent += static_cast<std::size_t>(out);
            std::this_thread::sleep_for(pause);
        }
        close(connection);
        return sent;
    }

    // The member hides the function of the same name, hence the leading colons.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    std::string host;
};

TEST(Http, TrustsOnlyTheNamedBundleAndTheCertifiedHost) {
    LocalServer server(test::Transport::tls);
    const std::string url = server.base_url() + "/version/";
    // Has to run before the setenv below: the server's certificate is not yet in any bundle the
    // client goes by.
    EXPECT_EQ(get(url, 10s).failure, Failure::connection);

    setenv("SSL_CERT_FILE", server.certificate().c_str(), 1);
    // The bundle now vouches for the certificate, but this name for the same server isn't one it
    // was issued for.
    EXPECT_EQ(get(replace_all(url, "127.0.0.1", "other.localhost"), 10s).failure, Failure::connection);
    // Both attempts failed in the handshake, before a request was sent.
    EXPECT_THAT(server.requests(), testing::IsEmpty());
    EXPECT_EQ(get(url, 10s).status_code, 200);
}

TEST(Http, ARedirectWithinTheOriginKeepsTheCredentials) {
    LocalServer server;
    // 307 repeats the method and body, while 302 turns the POST into a GET without a body.
    for (const int status : {307, 302}) {
        server.inject(redirect(status, "/to/"));
        send(with_credentials("POST", server.base_url() + "/from/"));
        const auto arrived = server.requests("/to/").back();
        EXPECT_EQ(arrived.header("Authorization"), "Bearer secret");
        EXPECT_EQ(arrived.method + arrived.body, status == 307 ? R"(POST{"password":"secret"})" : "GET");
    }

    auto loop = redirect(302, "/from/");
    loop.times = test::Fault::ALWAYS;
    server.inject(loop);
    // The redirect points back at itself for ever, so the client must give up by itself.
    EXPECT_EQ(get(server.base_url() + "/from/", 10s).failure, Failure::other);
}

TEST(Http, CredentialsNeverFollowARedirectToAnotherOrigin) {
    LocalServer secure(test::Transport::tls);
    LocalServer plain;
    setenv("SSL_CERT_FILE", secure.certificate().c_str(), 1);

    secure.inject(redirect(307, plain.base_url() + "/version/"));
    // Following a 307 would mean sending the password to the other server. The client stops and
    // hands the 307 to the caller.
    EXPECT_EQ(send(with_credentials("POST", secure.base_url() + "/from/")).status_code, 307);
    EXPECT_THAT(plain.requests(), testing::IsEmpty());

    secure.inject(redirect(302, plain.base_url() + "/version/"));
    // A 302 is followed, because the request becomes a GET without a body, but the credential
    // headers are left behind.
    EXPECT_EQ(send(with_credentials("POST", secure.base_url() + "/from/")).status_code, 200);
    const auto arrived = plain.requests().at(0);
    EXPECT_FALSE(arrived.header("Authorization"));
    EXPECT_FALSE(arrived.header("X-Session-ID"));
    EXPECT_EQ(arrived.body, "");
}

TEST(Http, RefusesUnsafeHeadersOtherProtocolsAndOverlongAnswers) {
    LocalServer server;
    const std::string url = server.base_url() + "/picture";
    // The line break would begin a header of its own. The second value needs its length spelled
    // out, or the string would end at the zero byte.
    for (const std::string& value : {std::string("a\r\nX-Evil: 1"), std::string("a\0b", 3)})
        EXPECT_EQ(send({.url = url, .headers = {{"X-Device-ID", value}}}).failure, Failure::other);
    EXPECT_THAT(server.requests(), testing::IsEmpty());

    EXPECT_EQ(get("file:///etc/passwd", 10s).failure, Failure::other);

    // Served twice, once for each of the two limits below.
    server.inject({.status = 200, .body = std::string(100, 'x'), .times = 2});
    // The limit is inclusive: 100 bytes pass at 100 and fail at 99.
    EXPECT_EQ(send({.url = url, .max_answer_bytes = 100}).body.size(), 100u);
    EXPECT_EQ(send({.url = url, .max_answer_bytes = 99}).failure, Failure::other);
}

TEST(Http, TellsAStalledHandshakeFromAStalledAnswer) {
    // The kernel completes connections to a listener that never accepts them.
    const Listener listener;
    // With https the client waits for the handshake, so the request has not gone out. With plain
    // http it has, and the wait is for the answer.
    EXPECT_EQ(get("https" + listener.host, 500ms).failure, Failure::connection);
    EXPECT_EQ(get("http" + listener.host, 500ms).failure, Failure::timeout);
}

TEST(Http, AServerThatTricklesTimesOutLikeASilentOne) {
    const Listener silent;
    // The silent server sets the standard: the trickling one must give the same failure and the
    // same error text.
    const Response stalled = get("http" + silent.host, 500ms);
    ASSERT_EQ(stalled.failure, Failure::timeout);

    const Listener trickling;
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n";
    // Each byte of the body comes well within the time-out, so only the deadline can end the exchange.
    auto sent = std::async(std::launch::async, [&] {
        // At 25 ms a byte the whole body would take 125 seconds.
        return trickling.drip(head + std::string(5000, 'x'), head.size(), 1, 25ms);
    });
    const Response response = get("http" + trickling.host, 500ms);
    EXPECT_EQ(response.failure, stalled.failure);
    EXPECT_EQ(response.error, stalled.error);
    // The head did arrive with status 200, but a response that timed out passes on neither the
    // status nor the part of the body received.
    EXPECT_EQ(response.status_code, 0);
    EXPECT_EQ(response.body, "");
    // The client hung up after more than one time-out's worth of bytes, and long before the end.
    EXPECT_THAT(sent.get() - head.size(), testing::AllOf(testing::Gt(500u / 25), testing::Lt(1000u)));
}

TEST(Http, AFileGoesOnWhileItKeepsItsPaceAndAnAnswerKeepsItsDeadline) {
    // The time-out is scaled down, the pace is not: an answer's deadline is 600 ms here.
    constexpr auto TIMEOUT = 200ms;
    struct Case {
        Payload payload;
        std::size_t size, step;
        std::chrono::milliseconds pause;  ///< Between steps; always well within the time-out.
        bool arrives;
    };
    // The 40 KiB file and the answer have the same size and pace, so the payload kind alone
    // decides between arriving and timing out. Among the files, 25 KiB/s is enough and 10 KiB/s is
    // not: 12 steps of 100 ms would need 1.2 s, and the transfer is cut before that.
    const Case cases[] = {
        {Payload::file, 8 << 20, 64 << 10, 10ms, true},    // The largest picture, in well over 600 ms.
        {Payload::file, 40 << 10, 1 << 10, 40ms, true},    // 25 KiB/s for 1.6 s.
        {Payload::file, 12 << 10, 1 << 10, 100ms, false},  // 10 KiB/s.
        {Payload::file, 100, 1, 100ms, false},             // A trickle.
        {Payload::answer, 40 << 10, 1 << 10, 40ms, false},
    };
    for (const auto& [payload, size, step, pause, arrives] : cases) {
        const Listener listener;
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(size) + "\r\n\r\n";
        // The sender needs its own thread, since send below blocks until the exchange ends.
        auto sent = std::async(std::launch::async, [&] {
            return listener.drip(head + std::string(size, 'x'), head.size(), step, pause);
        });
        const auto started = std::chrono::steady_clock::now();
        const Response response = send({.url = "http" + listener.host,
                                        .timeout = TIMEOUT,
                                        .payload = payload,
                                        .max_answer_bytes = 8 << 20});
        const auto took = std::chrono::steady_clock::now() - started;

        const std::string name = std::to_string(size) + " bytes, " + std::to_string(step) + " at a time";
        EXPECT_EQ(response.failure, arrives ? Failure::none : Failure::timeout) << name;
        EXPECT_EQ(response.body.size(), arrives ? size : 0) << name;
        // Falling short of the full length means that the client hung up on the sender.
        EXPECT_EQ(sent.get() < head.size() + size, !arrives) << name;
        // Each ran past an answer's deadline, or was cut near it.
        EXPECT_GT(took, 3 * TIMEOUT) << name;
        // The upper bound of 1.2 s is for transfers that are cut off; one that arrives may take
        // longer.
        EXPECT_TRUE(arrives || took < 6 * TIMEOUT) << name;
    }
}

TEST(Http, AStopRequestEndsTheWaitAndSendsNothingMore) {
    LocalServer server;
    server.inject({.hold = true});
    std::stop_source stop;
    // With a time-out of an hour, the stop is what ends the wait.
    const auto fetch = [&] { return get(server.base_url() + "/version/", 1h, stop.get_token()).failure; };

    auto waiting = std::async(std::launch::async, fetch);
    // Stops only after the request has arrived, so that a wait in progress is interrupted and not
    // a start.
    EXPECT_TRUE(server.await_requests("/version/"));
    stop.request_stop();
    EXPECT_EQ(waiting.get(), Failure::cancelled);
    // The stop was already requested, so this fetch ends before sending; the count below stays at
    // 1.
    EXPECT_EQ(fetch(), Failure::cancelled);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST(Redact, HidesSecretsHoweverTheyAreEchoed) {
    // The secret with a quote and a Chinese character turns up escaped once, and twice in JSON
    // held inside a JSON string. The value of refresh_token and the three-part token are not in
    // the list of secrets, and are masked all the same.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"message":"Wrong password."})", R"({"message":"Wrong password."})"},
        {R"({"you sent":["p\"\u5bc6!"]})", R"({"you sent":["***!"]})"},
        {R"({"echo":"{\"password\":\"p\\\"\\u5bc6\"}"})", R"({"echo":"{\"password\":\"***\"}"})"},
        {R"(<pre>{"password":"p\"\u5bc6"}</pre>)", R"(<pre>{"password":"***"}</pre>)"},
        {R"({"pin":123456})", R"({"pin":***})"},
        {R"({"data":{"refresh_token":"opaque"}})", R"({"data":{"refresh_token":"***"}})"},
        {"bad token eyJhbGc.eyJle-_.c2ln, sorry", "bad token ***, sorry"},
    };
    // "123" is also the start of "123456". Masking the shorter one first would leave "***456",
    // where the pin case expects "***".
    for (const auto& [body, logged] : cases) EXPECT_EQ(redact(body, {"", "p\"密", "123", "123456"}), logged);
}

}  // namespace
}  // namespace varnok::services::http
