#include "client/state/context.h"

#include <condition_variable>
#include <thread>

#include "widgets/clock/run_logged.h"

namespace varnok {
namespace {

constexpr std::chrono::duration<double> EXIT_GRACE{0.5};

services::PresenceWebSocketManager::Post post_to_ui_thread(ui::Owner owner) {
    return [owner](std::function<void()> call) { ui::frame_clock().schedule_once(owner, std::move(call)); };
}

/// Status changes and events have no audience; a kick has.
services::PresenceOptions presence_options(const Hooks& hooks) {
    return {.on_kicked = [&hooks](const std::string&, int) { hooks.on_ws_kicked(); }};
}

/// Cancels the client's requests when the grace is over, or when the returned thread is destroyed before
/// that.
std::jthread cancel_after_grace(services::SecureAPIClient& api_client) {
    return std::jthread([&api_client](std::stop_token stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_for(lock, stop, EXIT_GRACE, [] { return false; });
        api_client.cancel_requests();
    });
}

}  // namespace

Context::Context(State state, std::unique_ptr<AudioOutput> audio)
    : State(std::move(state)),
      sounds(std::move(audio), settings, resources),
      token_manager(deployment.API_BASE_URL,
                    services::make_token_storage(host.PLAT_FORM, host.secure_storage)),
      api_client(deployment.API_BASE_URL, token_manager, settings.preferred_language()),
      ws_mgr(api_client, installation.INSTALL_ID, post_to_ui_thread(lifetime), presence_options(hooks)) {}

Context::~Context() {
    shut_down();
}

void Context::shut_down() {
    lifetime.renew();
    sign_in.renew();
    sounds.stop_sounds();
    ws_mgr.stop();
    {
        const std::jthread deadline = cancel_after_grace(api_client);
        account_worker.stop(EXIT_GRACE.count());
    }
    background.stop();
    if (std::exchange(account.is_sign_out_pending, false))
        ui::run_logged("Clearing the tokens", [this] { token_manager.clear_tokens(); });
}

}  // namespace varnok
