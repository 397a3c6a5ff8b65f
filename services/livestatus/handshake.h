#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/http/http.h"

namespace varnok::services {

class SecureAPIClient;

/// The opening request of the presence socket. It holds secrets: keep it out of diagnostics.
struct Handshake {
    std::string url;
    http::Headers headers;
};

/// The websocket form of the API's base address: "https://host/api/" gives "wss://host".
std::string http_base_to_ws_base(std::string_view http_base);

/// The handshake of one attempt, from what the client holds at this moment. None when `ws_path` is blank.
std::optional<Handshake> build_handshake(const SecureAPIClient& api_client, std::string_view ws_path,
                                         const std::string& session_id, const std::string& device_id);

}  // namespace varnok::services
