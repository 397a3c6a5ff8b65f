#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <queue>
#include <string>

namespace varnok::services {

/// Texts on their way from any thread to the presence socket.
class Outbox {
public:
    void put(std::string text);
    std::optional<std::string> take();

    /// `wake` is called after each `put`, on the thread that made it, until it is replaced.
    void on_put(std::function<void()> wake);

private:
    std::mutex mutex_;
    std::queue<std::string> texts_;
    std::function<void()> wake_;
};

}  // namespace varnok::services
