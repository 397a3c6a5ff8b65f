#pragma once

#include "services/http/http.h"

namespace varnok::services::http {

struct Transfer {
    Response response;
    std::string redirect_url{};  ///< Absolute; empty unless the answer points elsewhere.
};

using TransferClock = std::chrono::steady_clock;

/// When an exchange runs out of time, given the bytes that it has moved.
struct Deadline {
    TransferClock::time_point start;
    TransferClock::duration least;  ///< Allowed however few bytes move.
    std::size_t pace = 0;           ///< Bytes a second that buy time beyond `least`; none if 0.

    TransferClock::time_point after(std::int64_t bytes_moved) const;
};

/// One request on one fresh connection; follows no redirect. Past its deadline it fails as a time-out.
Transfer transfer(const Request& request, const Deadline& deadline, const std::stop_token& stop);

/// Whether the two addresses are valid and agree in scheme, host and port.
bool same_origin(const std::string& first, const std::string& second);

}  // namespace varnok::services::http
