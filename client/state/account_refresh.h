#pragma once

#include <functional>

namespace varnok {

struct Context;

// Both return at once and make their requests on the account worker. `on_done` then runs on the UI thread,
// whatever failed, and also when the sign-in has ended meanwhile (in which case nothing more was applied).

/// Brings a stored sign-in up to date: token, presence, profile, settings, records and the daily login bonus.
/// Afterwards `AccountState::IS_LOGGED_IN` tells whether the profile could be loaded. Without a stored
/// sign-in nothing is sent or changed.
void check_user_info(Context& context, std::function<void()> on_done);

/// Replaces the game parameters with the server's, if it gives any.
void set_game_parameters(Context& context, std::function<void()> on_done);

/// The first step of every sign-out: marks the player signed out, stops presence for good, forgets the bonus
/// notice, and drops the results that are still under way for this sign-in.
void end_sign_in(Context& context);

}  // namespace varnok
