#include "client/state/deployment.h"

#include <charconv>
#include <stdexcept>

#include "common/text.h"
#include "platform/system/environment.h"

namespace varnok {
namespace {

std::string setting(const char* name, const char* built_in) {
    const std::string value = platform::get_env(name);
    return value.empty() ? built_in : value;
}

Endpoint parse_endpoint(const std::string& text) {
    const std::size_t colon = text.find(':');
    Endpoint endpoint{.host = text.substr(0, colon)};
    if (colon == std::string::npos) return endpoint;

    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data() + colon + 1, end, endpoint.port);
    if (error != std::errc{} || rest != end)
        throw std::invalid_argument("VARNOK_PROBE is not host:port: " + text);
    return endpoint;
}

}  // namespace

Deployment read_deployment() {
    const std::string site = trim_end(setting("VARNOK_WEB_BASE", VARNOK_WEB_BASE), '/');
    return {
        .SITE_BASE_URL = site,
        .API_BASE_URL = site + "/api",
        .APP_VERSION_URL = site + "/version/",
        .GOOGLE_AUTH_ENDPOINT =
            trim_end(setting("VARNOK_OAUTH_BASE", VARNOK_OAUTH_BASE), '/') + "/o/oauth2/auth",
        .video_base = trim_end(VARNOK_VIDEO_BASE, '/'),
        .probe = parse_endpoint(setting("VARNOK_PROBE", VARNOK_PROBE)),
    };
}

}  // namespace varnok
