#pragma once

#include <chrono>
#include <thread>

namespace varnok::test {

/// Polls until `condition` holds. The limit is generous: it only keeps a failing test from hanging.
template <typename Condition>
[[nodiscard]] bool eventually(Condition condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

}  // namespace varnok::test
