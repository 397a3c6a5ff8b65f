#include "services/livestatus/handshake.h"

#include <ctime>

#include "common/text.h"
#include "services/serverlink/secure_api_client.h"

namespace varnok::services {
namespace {

http::Headers build_ws_headers(const SecureAPIClient& api_client) {
    http::Headers headers;
    if (const std::string token = api_client.token_manager().access_token(); !token.empty())
        headers.emplace_back("Authorization", "Bearer " + token);
    if (!api_client.language().empty()) headers.emplace_back("Accept-Language", api_client.language());
    return headers;
}

}  // namespace

std::string http_base_to_ws_base(std::string_view http_base) {
    constexpr std::string_view API = "/api";
    constexpr auto npos = std::string_view::npos;

    std::string_view rest = http_base.substr(0, http_base.find_first_of("?#"));
    std::string scheme;
    if (const std::size_t colon = rest.find_first_of(":/"); colon != npos && rest[colon] == ':') {
        scheme = to_lower(rest.substr(0, colon));
        rest.remove_prefix(colon + 1);
    }

    std::string host;
    if (rest.starts_with("//")) {
        host = rest.substr(2, rest.find('/', 2) - 2);
        rest.remove_prefix(2 + host.size());
    }

    std::string path = trim_end(rest.substr(0, rest.find(';', rest.rfind('/'))), '/');
    if (path.ends_with(API)) path = trim_end(path.substr(0, path.size() - API.size()), '/');
    return (scheme == "https" ? "wss://" : "ws://") + host + path;
}

std::optional<Handshake> build_handshake(const SecureAPIClient& api_client, std::string_view ws_path,
                                         const std::string& session_id, const std::string& device_id) {
    std::string route = trim(ws_path);
    if (route.empty()) return std::nullopt;
    if (!route.starts_with('/')) route.insert(0, "/");

    const std::string query = form_encode({{"session_id", session_id},
                                           {"device_id", device_id},
                                           {"lang", api_client.language()},
                                           {"ts", std::to_string(std::time(nullptr))}});
    const std::string base = trim_end(http_base_to_ws_base(api_client.base_url()), '/');
    return Handshake{base + route + '?' + query, build_ws_headers(api_client)};
}

}  // namespace varnok::services
