#pragma once

#include <chrono>
#include <cstdint>
#include <stop_token>
#include <string>

namespace varnok {

struct Endpoint {
    std::string host;
    std::uint16_t port = 53;
};

/// Whether a TCP connection over IPv4 to `target` opens in time. Nothing is sent or logged.
/// It blocks, so once the window exists it belongs on `Context::background`.
bool is_connected(const Endpoint& target, std::stop_token stop = {},
                  std::chrono::milliseconds timeout = std::chrono::seconds(3));

/// Points `SSL_CERT_FILE` and `CURL_CA_BUNDLE` at the system's root certificates, unless they are set
/// already.
void ensure_ca_bundle();

}  // namespace varnok
