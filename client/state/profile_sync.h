#pragma once

#include <optional>

#include "client/state/context.h"

/// Between the server's profile and the local settings and records. UI thread only; requests are queued on
/// the account worker.
namespace varnok {

/// Whether a fetch brought a profile with anything in it.
bool has_profile(const std::optional<Json>& profile);

/// Takes over the profile's language, avatar and nickname, and saves the settings. An avatar that is missing
/// or is a path is repaired, on the server too. Without a profile nothing happens.
void update_local_params(Context& context, const std::optional<Json>& profile_data);

/// Takes over the profile's records. Without a profile nothing happens.
void update_local_records(AccountState& account, const std::optional<Json>& profile_data);

/// Queues an update of the profile whose outcome nobody waits for.
void send_profile_settings(Context& context, services::ProfileSettings settings);

}  // namespace varnok
