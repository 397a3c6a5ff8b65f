#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace varnok::oauth {

/// A small HTTP server on a port that the system picks. Connections are served side by side, one request
/// each, so a silent one holds nobody up. Nothing about them is logged.
class LoopbackListener {
public:
    struct Reply {
        int status;
        std::string html{};
    };

    /// Answers a GET of `target` (path and query, not decoded), on one of the listener's threads.
    using Handler = std::function<Reply(const std::string& target)>;

    /// Throws `std::runtime_error` when no port can be had on `host`.
    explicit LoopbackListener(const std::string& host);

    /// Frees the port and hangs up at once; only a reply that is being written is finished.
    ~LoopbackListener();

    int port() const { return port_; }

    /// Starts answering. To be called once.
    void serve(Handler handler);

private:
    class Server;

    std::unique_ptr<Server> server_;
    int port_;
    std::jthread thread_;
};

}  // namespace varnok::oauth
