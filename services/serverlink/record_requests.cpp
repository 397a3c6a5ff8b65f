// The requests of `SecureAPIClient` that read and write what the server keeps for the account.

#include "common/log.h"
#include "services/serverlink/answer_reading.h"
#include "services/serverlink/secure_api_client.h"

namespace varnok::services {
namespace {

// An empty text means "leave unchanged", so these updates cannot set a field to the empty string.
void put_if_given(Json& body, const char* key, const std::string& text) {
    if (!text.empty()) body[key] = text;
}

// Absence is told by the optional and not by the value: 0 is sent.
void put_if_given(Json& body, const char* key, std::optional<int> number) {
    if (number) body[key] = *number;
}

}  // namespace

/// A request that is answered with one record.
struct SecureAPIClient::RecordCall {
    // Appended to the base URL as it stands, so it begins with a slash.
    const char* endpoint;
    std::optional<Json> changes{};  ///< Makes it a PATCH instead of a GET.
    // It belongs to the method as well as to the endpoint: "/profile/gamestate/" is read under
    // "user" but answers an update under "profile".
    const char* member;             ///< Where the answer holds the record.
    const char* refusal;            ///< For the log.
    const char* name;               ///< For the log.
};

// The shared path of every record request here: send, check the status, take out the member, check
// its type. Each failure is logged and becomes `std::nullopt`, so callers need no handler for what
// is thrown on the way.
std::optional<Json> SecureAPIClient::exchange_record(const RecordCall& call) {
    try {
        // The presence of `changes` decides the method, not its content: an empty object still
        // makes a PATCH. For a GET the empty optional also leaves the request without a body.
        const ApiResponse response =
            request(call.changes ? "PATCH" : "GET", call.endpoint, {.json = call.changes});
        // A request that got no answer comes back with status 0 and is logged here like a refusal
        // by the server.
        if (response.status_code != 200) {
            // Throws when the refusal is not JSON; the handler below then logs that instead.
            log_refusal(call.refusal, response);
            return std::nullopt;
        }
        // A missing member gives an empty object, which counts as success. A member of another
        // type, such as a list, is turned down by the next check.
        Json record = require_object(response).value(call.member, Json::object());
        if (!record.is_object()) throw std::runtime_error("the record is not a JSON object");
        return record;
    } catch (const std::exception& error) {
        LIB_LOG(err, "Exception during {}: {}", call.name, error.what());
        return std::nullopt;
    }
}

// Passes the record through and keeps a copy on success. After a failure the cache still holds the
// last good record. The argument is complete before the lock is taken, so `mutex_` is not held
// during the exchange; it must not be, because `request()` locks it to read the session and device
// ids.
std::optional<Json> SecureAPIClient::remember(std::optional<Json>& cache, std::optional<Json> record) {
    const std::scoped_lock lock(mutex_);
    if (record) cache = record;
    return record;
}

std::optional<Json> SecureAPIClient::get_game_params() {
    return exchange_record({.endpoint = "/gameparams/",
                            .member = "payload",
                            .refusal = "Failed to load game parameters",
                            .name = "get_game_parameters"});
}

// Reads leave the caches alone: what `dataprofile()` returns comes from `update_game_progress`,
// not from here.
std::optional<Json> SecureAPIClient::get_data_profile() {
    return exchange_record({.endpoint = "/dataprofile/",
                            .member = "user",
                            .refusal = "Failed to load profile",
                            .name = "get_profile"});
}

std::optional<Json> SecureAPIClient::update_profile_settings(const ProfileSettings& settings) {
    Json body = Json::object();
    put_if_given(body, "language", settings.language);
    put_if_given(body, "avatar", settings.avatar);
    put_if_given(body, "nickname", settings.nickname);
    put_if_given(body, "last_login_date", settings.last_login_date);
    put_if_given(body, "consecutive_login_days", settings.consecutive_login_days);
    return remember(profile_, exchange_record({.endpoint = "/profile/update/",
                                               .changes = std::move(body),
                                               .member = "profile",
                                               .refusal = "Failed to update profile settings",
                                               .name = "update_profile_settings"}));
}

std::optional<Json> SecureAPIClient::update_game_progress(const Json& records_data, bool bonus_exp) {
    // Null without the bonus is the one case that sends nothing. An empty object goes out as an
    // empty PATCH.
    if (records_data.is_null() && !bonus_exp) {
        LIB_LOG(warn, "update_game_progress called with no data to update");
        return std::nullopt;
    }
    // Anything but an object is replaced by an empty one, so that the bonus flag can be added by
    // key. With null and `bonus_exp` set, the body is {"bonus_exp": true}.
    Json body = records_data.is_object() ? records_data : Json::object();
    if (bonus_exp) body["bonus_exp"] = true;
    // The answer names its record "profile", yet it is cached in `dataprofile_`, apart from the
    // one that settings and saved-game updates share.
    return remember(dataprofile_, exchange_record({.endpoint = "/profile/progress/",
                                                   .changes = std::move(body),
                                                   .member = "profile",
                                                   .refusal = "Failed to update game progress",
                                                   .name = "update_game_progress"}));
}

std::optional<Json> SecureAPIClient::get_game_state() {
    return exchange_record({.endpoint = "/profile/gamestate/",
                            .member = "user",
                            .refusal = "Failed to load game state",
                            .name = "get_game_state"});
}

std::optional<Json> SecureAPIClient::update_game_state(const GameStateUpdate& update) {
    Json body = Json::object();
    put_if_given(body, "game_state_id", update.game_state_id);
    put_if_given(body, "game_state_load_count", update.load_count);
    put_if_given(body, "game_state_total_score", update.game_state_total_score);
    // Shares `profile_` with `update_profile_settings`, so whichever of the two stores last
    // decides what `profile()` returns.
    return remember(profile_, exchange_record({.endpoint = "/profile/gamestate/",
                                               .changes = std::move(body),
                                               .member = "profile",
                                               .refusal = "Failed to update game state",
                                               .name = "update_game_state"}));
}

}  // namespace varnok::services
