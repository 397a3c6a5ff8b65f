#include "client/state/connectivity.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <future>

namespace varnok {
namespace {

using namespace std::chrono_literals;

TEST(Connectivity, TheProbeTellsOpenFromSilentAndRefused) {
    // With room for one connection that is never accepted, the listener leaves later ones unanswered.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
    ASSERT_EQ(listen(listener, 0), 0);
    const Endpoint target{"127.0.0.1", ntohs(address.sin_port)};

    EXPECT_TRUE(is_connected(target));
    EXPECT_FALSE(is_connected(target, {}, 100ms));

    std::stop_source stop;
    auto endless = std::async(std::launch::async, [&] { return is_connected(target, stop.get_token(), 1h); });
    stop.request_stop();
    EXPECT_EQ(endless.wait_for(20s), std::future_status::ready);

    close(listener);
    EXPECT_FALSE(is_connected(target));
}

TEST(Connectivity, TheUsersCertificateBundleStays) {
    ensure_ca_bundle();
    EXPECT_TRUE(std::filesystem::is_regular_file(std::getenv("SSL_CERT_FILE")));
    setenv("SSL_CERT_FILE", "", 1);
    ensure_ca_bundle();
    EXPECT_STREQ(std::getenv("SSL_CERT_FILE"), "");
}

}  // namespace
}  // namespace varnok
