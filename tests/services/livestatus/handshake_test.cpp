/*
 * Checks, as plain string results with no server running, how an API base becomes a websocket base
 * and which empty parts a handshake keeps.
 */
#include "services/livestatus/handshake.h"

#include <gmock/gmock.h>

#include "services/serverlink/secure_api_client.h"

namespace varnok::services {
namespace {

TEST(Handshake, DerivesTheWebsocketBaseFromTheApiBase) {
    // One trailing "api" segment is cut, then the slashes before it: "/api/api" keeps one,
    // "/apiary" stays whole, and a host named "api" is not a segment.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"https://host/api/", "wss://host"},
        {"HTTPS://host:8443/api?x=1#y", "wss://host:8443"},
        {"http://host/game//api", "ws://host/game"},
        {"http://host/api/api", "ws://host/api"},
        {"http://host/apiary", "ws://host/apiary"},
        {"http://host/api;v=1", "ws://host"},
        {"http://api", "ws://api"},
        {"host/api", "ws://host"},
    };
    for (const auto& [http_base, ws_base] : cases) EXPECT_EQ(http_base_to_ws_base(http_base), ws_base);
}

TEST(Handshake, KeepsEmptyQueryValuesButNotEmptyHeadersOrRoutes) {
    SecureTokenManager tokens("https://host/api");
    const SecureAPIClient api("https://host/api", tokens, "");

    // No session, device, language or token is set, so the query keeps its names with empty values
    // while the headers are left out.
    const Handshake handshake = build_handshake(api, " ws/presence/ ", "", "").value();
    EXPECT_THAT(handshake.url, testing::MatchesRegex(
                                   R"(wss://host/ws/presence/\?session_id=&device_id=&lang=&ts=[0-9]{10})"));
    EXPECT_THAT(handshake.headers, testing::IsEmpty());
    EXPECT_FALSE(build_handshake(api, "  ", "", ""));
}

}  // namespace
}  // namespace varnok::services
