#include "services/http/http.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <future>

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
    if (request.method != "GET") request.set_json({{"password", "secret"}});
    return request;
}

test::Fault redirect(int status, const std::string& location) {
    return {.path = "/from/", .status = status, .headers = {{"Location", location}}};
}

TEST(Http, TrustsOnlyTheNamedBundleAndTheCertifiedHost) {
    LocalServer server(test::Transport::tls);
    const std::string url = server.base_url() + "/version/";
    EXPECT_EQ(get(url, 10s).failure, Failure::connection);

    setenv("SSL_CERT_FILE", server.certificate().c_str(), 1);
    EXPECT_EQ(get(replace_all(url, "127.0.0.1", "other.localhost"), 10s).failure, Failure::connection);
    EXPECT_THAT(server.requests(), testing::IsEmpty());
    EXPECT_EQ(get(url, 10s).status_code, 200);
}

TEST(Http, ARedirectWithinTheOriginKeepsTheCredentials) {
    LocalServer server;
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
    EXPECT_EQ(get(server.base_url() + "/from/", 10s).failure, Failure::other);
}

TEST(Http, CredentialsNeverFollowARedirectToAnotherOrigin) {
    LocalServer secure(test::Transport::tls);
    LocalServer plain;
    setenv("SSL_CERT_FILE", secure.certificate().c_str(), 1);

    secure.inject(redirect(307, plain.base_url() + "/version/"));
    EXPECT_EQ(send(with_credentials("POST", secure.base_url() + "/from/")).status_code, 307);
    EXPECT_THAT(plain.requests(), testing::IsEmpty());

    secure.inject(redirect(302, plain.base_url() + "/version/"));
    EXPECT_EQ(send(with_credentials("POST", secure.base_url() + "/from/")).status_code, 200);
    const auto arrived = plain.requests().at(0);
    EXPECT_FALSE(arrived.header("Authorization"));
    EXPECT_FALSE(arrived.header("X-Session-ID"));
    EXPECT_EQ(arrived.body, "");
}

TEST(Http, RefusesUnsafeHeadersOtherProtocolsAndOverlongAnswers) {
    LocalServer server;
    const std::string url = server.base_url() + "/picture";
    for (const std::string& value : {std::string("a\r\nX-Evil: 1"), std::string("a\0b", 3)})
        EXPECT_EQ(send({.url = url, .headers = {{"X-Device-ID", value}}}).failure, Failure::other);
    EXPECT_THAT(server.requests(), testing::IsEmpty());

    EXPECT_EQ(get("file:///etc/passwd", 10s).failure, Failure::other);

    server.inject({.status = 200, .body = std::string(100, 'x'), .times = 2});
    EXPECT_EQ(send({.url = url, .max_answer_bytes = 100}).body.size(), 100u);
    EXPECT_EQ(send({.url = url, .max_answer_bytes = 99}).failure, Failure::other);
}

TEST(Http, TellsAStalledHandshakeFromAStalledAnswer) {
    // The kernel completes connections to a listener that never accepts them.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);

    const std::string host = "://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    EXPECT_EQ(get("https" + host, 500ms).failure, Failure::connection);
    EXPECT_EQ(get("http" + host, 500ms).failure, Failure::timeout);
    close(listener);
}

TEST(Http, AStopRequestEndsTheWaitAndSendsNothingMore) {
    LocalServer server;
    server.inject({.hold = true});
    std::stop_source stop;
    const auto fetch = [&] { return get(server.base_url() + "/version/", 1h, stop.get_token()).failure; };

    auto waiting = std::async(std::launch::async, fetch);
    EXPECT_TRUE(server.await_requests("/version/"));
    stop.request_stop();
    EXPECT_EQ(waiting.get(), Failure::cancelled);
    EXPECT_EQ(fetch(), Failure::cancelled);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST(Redact, HidesSecretsHoweverTheyAreEchoed) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"message":"Wrong password."})", R"({"message":"Wrong password."})"},
        {R"({"you sent":["p\"\u5bc6!"]})", R"({"you sent":["***!"]})"},
        {R"({"echo":"{\"password\":\"p\\\"\\u5bc6\"}"})", R"({"echo":"{\"password\":\"***\"}"})"},
        {R"(<pre>{"password":"p\"\u5bc6"}</pre>)", R"(<pre>{"password":"***"}</pre>)"},
        {R"({"pin":123456})", R"({"pin":***})"},
        {R"({"data":{"refresh_token":"opaque"}})", R"({"data":{"refresh_token":"***"}})"},
        {"bad token eyJhbGc.eyJle-_.c2ln, sorry", "bad token ***, sorry"},
    };
    for (const auto& [body, logged] : cases) EXPECT_EQ(redact(body, {"", "p\"密", "123", "123456"}), logged);
}

}  // namespace
}  // namespace varnok::services::http
