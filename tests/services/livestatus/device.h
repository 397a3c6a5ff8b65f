#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/livestatus/presence_manager.h"
#include "services/serverlink/secure_api_client.h"
#include "tests/support/server/local_server.h"

namespace varnok::test {

/// A signed-in client with its presence manager. The test's thread plays the UI thread.
class Device {
public:
    using Seconds = services::PresenceOptions::Seconds;

    /// Each back-off lasts a millisecond, and the `last_wait`-th for ever.
    Device(const LocalServer& server, const Account& account, std::string device_id,
           services::PresenceOptions options = {}, std::size_t last_wait = 0)
        : tokens(server.api_url()), api(server.api_url(), tokens, "zh-hans") {
        tokens.save_tokens(account.access_token, account.refresh_token);
        options.on_status = [this](auto status) { heard.emplace_back(to_string(status)); };
        options.on_event = [this](const auto& event) { events.push_back(event); };
        options.on_kicked = [this](const std::string& reason, int code) {
            heard.push_back(reason + ' ' + std::to_string(code));
        };
        options.scale_wait = [this, last_wait, count = std::size_t{0}](Seconds delay) mutable {
            post([this, delay] { waits.push_back(delay.count()); });
            return Seconds(++count == last_wait ? 3600 : 0.001);
        };
        presence.emplace(
            api, std::move(device_id), [this](auto call) { post(std::move(call)); }, options);
    }

    /// Runs the posted calls until `condition` holds.
    [[nodiscard]] bool await(auto condition) {
        return eventually([&] {
            for (const auto& call : take_posted()) call();
            return condition();
        });
    }

    /// What has been heard since the last time, once that ends in `last`.
    std::vector<std::string> heard_until(std::string_view last) {
        if (!await([&] { return !heard.empty() && heard.back() == last; })) heard.push_back("(timed out)");
        return std::exchange(heard, {});
    }

    services::SecureTokenManager tokens;
    services::SecureAPIClient api;
    std::vector<std::string> heard;  ///< Statuses and kicks.
    std::vector<services::PresenceEvent> events;
    std::vector<double> waits;

private:
    void post(std::function<void()> call) {
        const std::scoped_lock lock(mutex_);
        posted_.push_back(std::move(call));
    }

    std::vector<std::function<void()>> take_posted() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(posted_, {});
    }

    std::mutex mutex_;
    std::vector<std::function<void()>> posted_;

public:
    std::optional<services::PresenceWebSocketManager> presence;  ///< Last: its thread uses all the above.
};

}  // namespace varnok::test
