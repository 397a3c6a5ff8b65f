#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/livestatus/presence_options.h"

namespace varnok::services {

class SecureAPIClient;

/// Keeps the signed-in device present on the game server. On a thread of its own, "PresenceWS", it renews the
/// token, activates a session (whose id it gives to the API client), holds a websocket open with heartbeats,
/// and reconnects with a doubling back-off. A run ends by itself on a kick or when the token cannot be
/// renewed.
///
/// Every operation may be called from any thread, and none of them blocks. A QCoreApplication must exist from
/// the first `start` until the manager is destroyed.
class PresenceWebSocketManager {
public:
    static constexpr int CODE_KICKED = 4001;
    static constexpr int CODE_UNAUTH = 4401;
    static constexpr int CODE_FORBIDDEN = 4403;

    /// Queues a call for the UI thread. It is called on the presence thread and must not wait.
    using Post = std::function<void(std::function<void()>)>;

    PresenceWebSocketManager(SecureAPIClient& api_client, std::string device_id, Post post,
                             PresenceOptions options = {});

    /// Stops, and joins the thread. That waits for a REST request in flight, unless the API client's
    /// requests have been cancelled.
    ~PresenceWebSocketManager();

    /// Begins a run unless one is going. After `stop` it begins as soon as the old run has ended.
    void start();

    /// Ends the run; nothing more is heard of it. The session is kept for the next one.
    void stop();

    /// For signing out: stops, and forgets the session here and in the API client.
    void end_session();

    /// Sends the object as soon as this run has an open connection. With no run it is dropped.
    void send_json(const Json& payload);

    bool is_connected() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace varnok::services
