#pragma once

#include "services/http/http.h"

namespace varnok::services::http {

struct Transfer {
    Response response;
    std::string redirect_url{};  ///< Absolute; empty unless the answer points elsewhere.
};

using Clock = std::chrono::steady_clock;

/// One request on one fresh connection; follows no redirect. Past `deadline` it fails as a time-out.
Transfer transfer(const Request& request, Clock::time_point deadline, const std::stop_token& stop);

/// Whether the two addresses are valid and agree in scheme, host and port.
bool same_origin(const std::string& first, const std::string& second);

}  // namespace varnok::services::http
