#pragma once

#include <string>

#include "client/state/player_records.h"

namespace varnok {

/// After this many rounds a signed-out player is reminded to sign in.
constexpr int REGISTER_REMINDER_ROUNDS = 2;

enum class LoginMethod {
    pass,   ///< The account has a password of its own.
    oauth,  ///< It has none, as after a Google sign-in.
};

/// Who is playing, and how far they have come.
struct AccountState {
    bool IS_LOGGED_IN = false;
    LoginMethod LOGGED_IN_METHOD = LoginMethod::pass;

    PlayerRecords player_records;
    /// The records and the nickname came from the signed-in account. Only then may they be uploaded to it.
    bool is_profile_loaded = false;

    /// The own avatar of the settings, while an upload may have replaced it on the server. It is not sent
    /// back.
    std::string superseded_avatar;

    /// A sign-out is waiting for its requests. Should the program end first, the tokens are cleared then.
    bool is_sign_out_pending = false;
    /// A mobile Google sign-in has opened the browser, so a resume looks for its redirect.
    bool oauth_in_progress = false;

    int num_rounds_played = 0;        ///< Since the program started.
    int register_reminder_count = 0;  ///< Rounds since the last reminder.
};

/// What the start-up has to say on the table's message line.
struct Notices {
    const std::string& first_message() const {
        return app_version_msg.empty() ? exp_award_msg : app_version_msg;
    }

    std::string app_version_msg;  ///< Offline, or a new version.
    std::string exp_award_msg;    ///< The daily login bonus.
};

}  // namespace varnok
