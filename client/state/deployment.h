#pragma once

#include <string>

#include "client/state/connectivity.h"

namespace varnok {

/// Where the outside world is. The defaults are CMake cache variables; the environment variables of the same
/// names (`VARNOK_WEB_BASE`, `VARNOK_PROBE`, `VARNOK_OAUTH_BASE`) override them. Read once, at start.
struct Deployment {
    std::string SITE_BASE_URL;  ///< Without a trailing "/".
    std::string API_BASE_URL;
    std::string APP_VERSION_URL;
    std::string GOOGLE_AUTH_ENDPOINT;
    std::string video_base;  ///< Under which the built-in help videos lie.
    Endpoint probe;
};

/// Throws `std::invalid_argument` when the probe's address is not "host" or "host:port".
Deployment read_deployment();

}  // namespace varnok
