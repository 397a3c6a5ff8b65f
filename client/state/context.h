#pragma once

#include "client/state/hooks.h"
#include "client/state/sounds.h"
#include "client/state/state.h"
#include "services/credvault/secure_token_manager.h"
#include "services/livestatus/presence_manager.h"
#include "services/serverlink/secure_api_client.h"
#include "widgets/clock/background_jobs.h"
#include "widgets/clock/worker.h"
#include "widgets/scene/event.h"

namespace varnok {

/// The state and the services that the round, the table and every popup are handed, by reference.
/// It outlives all of them, and all jobs on its workers.
///
///     context.account_worker.run(
///         context.sign_in, [&api = context.api_client] { return api.get_data_profile(); },
///         [&context](std::optional<Json> profile) { update_local_records(context.account, profile); });
struct Context : State {
    Context(State state, std::unique_ptr<AudioOutput> audio);
    ~Context();

    /// Ends every thread, promptly, and silences the sounds. Queued account calls get half a second to
    /// finish. Nothing owned by `lifetime` or `sign_in` is called afterwards.
    void shut_down();

    Hooks hooks;
    ui::Lifetime lifetime;  ///< Owns the callbacks that must run whatever has been closed meanwhile.
    ui::Lifetime sign_in;   ///< Owns those that must not run once this sign-in has ended (`end_sign_in`).
    ui::Event<> on_sign_in_ended;
    Sounds sounds;

    // The only members that a job may use.
    services::SecureTokenManager token_manager;
    services::SecureAPIClient api_client;
    services::PresenceWebSocketManager ws_mgr;

    ui::Worker account_worker{"Account"};  ///< Every account call, in the order of asking.
    ui::BackgroundJobs background;         ///< Probes, downloads and whatever else must not queue.
};

}  // namespace varnok
