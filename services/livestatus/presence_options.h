#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "services/livestatus/presence_event.h"
#include "services/livestatus/presence_status.h"

namespace varnok::services {

struct PresenceOptions {
    using Seconds = std::chrono::duration<double>;

    std::string ws_path = "/ws/presence/";
    Seconds ping_interval{30};
    Seconds reconnect_base_delay{1};
    Seconds reconnect_max_delay{30};
    Seconds open_timeout{5};

    /// Called on the UI thread. Any of them may be left empty.
    std::function<void(const PresenceEvent&)> on_event;
    std::function<void(PresenceStatus)> on_status;
    std::function<void(const std::string& reason, int code)> on_kicked;

    /// How long a back-off delay really lasts, so that tests can watch and shorten it. Called on the presence
    /// thread.
    std::function<Seconds(Seconds)> scale_wait = std::identity{};
};

}  // namespace varnok::services
