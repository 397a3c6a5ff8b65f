#pragma once

#include <chrono>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

#include "services/livestatus/handshake.h"
#include "services/livestatus/outbox.h"

namespace varnok::services {

struct ConnectionEnd {
    enum class Kind {
        clean,   ///< A normal closure, or a stop request.
        closed,  ///< Any other close code; 1006 for a connection that was lost.
        failed,  ///< It never opened.
    };

    Kind kind = Kind::failed;
    int code = 0;
    std::string reason;
};

struct ConnectionSetup {
    Handshake handshake;
    std::chrono::duration<double> open_timeout;
    std::chrono::duration<double> ping_interval;
    std::function<void()> on_open;
    std::function<void(std::string_view text)> on_frame;
};

/// One websocket connection from its opening to its end, in an event loop on the calling thread. While it is
/// open it sends the heartbeat and whatever is put in `outbox`.
ConnectionEnd connect_and_run(const ConnectionSetup& setup, Outbox& outbox, std::stop_token stop);

}  // namespace varnok::services
