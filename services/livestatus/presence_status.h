#pragma once

#include <string_view>

namespace varnok::services {

enum class PresenceStatus { connecting, connected, disconnected, kicked, auth_failed, no_session, failed };

constexpr std::string_view to_string(PresenceStatus status) {
    switch (status) {
        case PresenceStatus::connecting: return "connecting";
        case PresenceStatus::connected: return "connected";
        case PresenceStatus::disconnected: return "disconnected";
        case PresenceStatus::kicked: return "kicked";
        case PresenceStatus::auth_failed: return "auth_failed";
        case PresenceStatus::no_session: return "error: no session";
        case PresenceStatus::failed: return "error: exception in connection";
    }
    return {};
}

}  // namespace varnok::services
