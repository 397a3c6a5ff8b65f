#include "client/state/connectivity.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "services/http/http.h"

namespace varnok {
namespace {

using Address = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

/// How long a stop request may go unnoticed.
constexpr int POLL_MILLISECONDS = 25;

Address resolve(const Endpoint& target) {
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const int error = getaddrinfo(target.host.c_str(), std::to_string(target.port).c_str(), &hints, &found);
    return {error ? nullptr : found, freeaddrinfo};
}

bool connects(int socket, const addrinfo& address, const std::stop_token& stop,
              std::chrono::milliseconds timeout) {
    if (connect(socket, address.ai_addr, address.ai_addrlen) == 0) return true;
    if (errno != EINPROGRESS) return false;

    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!stop.stop_requested() && std::chrono::steady_clock::now() < deadline) {
        pollfd outcome{.fd = socket, .events = POLLOUT};
        if (poll(&outcome, 1, POLL_MILLISECONDS) <= 0) continue;
        int error = 0;
        socklen_t size = sizeof error;
        return getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    return false;
}

}  // namespace

bool is_connected(const Endpoint& target, std::stop_token stop, std::chrono::milliseconds timeout) {
    const Address address = resolve(target);
    if (!address) return false;
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (probe < 0) return false;
    const bool connected = connects(probe, *address, stop, timeout);
    close(probe);
    return connected;
}

void ensure_ca_bundle() {
    const std::string bundle = services::http::system_ca_bundle();
    if (bundle.empty()) return;
    for (const char* name : {"SSL_CERT_FILE", "CURL_CA_BUNDLE"})
        setenv(name, bundle.c_str(), /*overwrite=*/0);
}

}  // namespace varnok
