#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/json.h"

namespace varnok::services {

/// One message from the server.
struct PresenceEvent {
    std::string type;
    Json data;  ///< Always an object.

    bool operator==(const PresenceEvent&) const = default;
};

/// The event that a frame stands for; none for a blank one. Whatever is not an object with a usable "type"
/// becomes a "message", wrapped as {"raw": ...} where it cannot be passed on as it is.
std::optional<PresenceEvent> read_presence_event(std::string_view frame);

}  // namespace varnok::services
