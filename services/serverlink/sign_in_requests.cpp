// The requests of `SecureAPIClient` that begin, guard and end a sign-in.

#include "common/log.h"
#include "services/serverlink/answer_reading.h"
#include "services/serverlink/secure_api_client.h"

namespace varnok::services {
namespace {

// Keeps the key in the body with a null value when there is no text. An empty string is given on
// as it is.
Json text_or_null(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

/// None unless the answer holds both tokens.
std::optional<TokenPair> tokens_of(const Json& body) {
    // A missing token and an empty one are treated alike, so one check covers both.
    TokenPair tokens{text_field(body, "access_token").value_or(""),
                     text_field(body, "refresh_token").value_or("")};
    if (tokens.access.empty() || tokens.refresh.empty()) return std::nullopt;
    return tokens;
}

// Used where the server may create an account, which it can report with 201 as well as 200.
bool is_accepted(const ApiResponse& response) {
    return response.status_code == 200 || response.status_code == 201;
}

}  // namespace

// Signs in without an existing token. A refusal, an answer without both tokens and a failure to
// store them each come back as a `FakeResponse`, so status 200 tells the caller that the tokens
// are saved.
ApiResponse SecureAPIClient::login(const std::string& email, const std::string& password,
                                   const std::string& language,
                                   const std::optional<std::string>& install_id) {
    const Json body{{"email", email},
                    {"password", password},
                    {"language", language},
                    {"install_id", text_or_null(install_id)}};
    try {
        ApiResponse response = request("POST", "/login/", {.json = body, .require_auth = false});
        const Json answer = require_object(response);
        if (response.status_code != 200) {
            // The password is passed along because the server might repeat it in its answer, and
            // `loggable` adds only the stored tokens.
            LIB_LOG(err, " Login failed: {}", loggable(response, {password}));
            // The server's "message" moves to "error", the key that every `FakeResponse` uses:
            // {"message": "Wrong password"} becomes {"error": "Wrong password"} with status 0.
            return FakeResponse(answer.value("message", Json("Login failed")));
        }
        const auto tokens = tokens_of(answer);
        if (!tokens) throw std::runtime_error("the answer lacks a token");
        // Stored before the answer is returned. If saving throws, the caller gets the unexpected
        // error and not a success.
        token_manager_.save_tokens(tokens->access, tokens->refresh);
        return response;
    } catch (const std::exception& error) {
        LIB_LOG(err, "Exception during login: {}", error.what());
        return mock_offline_response(ApiMessage::unexpected_error);
    }
}

// The order counts: the server is told first, because that request needs the tokens that are
// cleared afterwards. A refusal does not stop the clearing; it is kept and returned at the end.
std::optional<ApiResponse> SecureAPIClient::logout() {
    // Emptied before the request, so the logout itself carries no "X-Session-ID".
    set_session_id({});
    std::optional<ApiResponse> refusal = announce_logout();
    try {
        token_manager_.clear_tokens();
    } catch (const std::exception& error) {
        LIB_LOG(err, "Failed to clear tokens: {}", error.what());
        // Takes precedence over a refusal by the server, since the tokens may still be on this
        // device.
        return FakeResponse("Logout failed");
    }
    LIB_LOG(info, "Local tokens cleared. User logged out.");
    return refusal;
}

// Returns none for status 205 alone; every other status, 0 included, counts as a refusal.
std::optional<ApiResponse> SecureAPIClient::announce_logout() {
    const std::string refresh = token_manager_.get_refresh_token();
    const Json body = refresh.empty() ? Json::object() : Json{{"refresh", refresh}};
    const ApiResponse response = request("POST", "/logout/", {.json = body});
    if (response.status_code == 205) return std::nullopt;
    // The token that was sent is named explicitly, because `request()` may have renewed the stored
    // pair in the meantime.
    LIB_LOG(err, "Server logout failed: {}", loggable(response, {refresh}));
    // `object()` is used because a refusal need not be JSON: such a body gives an empty object and
    // with it the default text.
    return FakeResponse(response.object().value("message", Json("Logout failed")));
}

// Returns the server's answer unchanged, whether it accepts or refuses, so the caller must look at
// the status. An accepted answer is not parsed here.
ApiResponse SecureAPIClient::register_(const std::string& email, const std::string& password,
                                       const std::optional<std::string>& nickname,
                                       const std::string& language) {
    const Json body{{"email", email},
                    {"password", password},
                    {"nickname", text_or_null(nickname)},
                    {"language", language}};
    try {
        ApiResponse response = request("POST", "/register/", {.json = body, .require_auth = false});
        if (is_accepted(response))
            LIB_LOG(info, "Registration successful");
        else
            log_refusal("Registration failed", response, {password});
        // Not reached when a refusal is not JSON: `log_refusal` throws, and the caller gets the
        // unexpected error with status 0.
        return response;
    } catch (const std::exception& error) {
        return registration_error(error);
    }
}

// Shared by registration and the Google sign-in. The exception's text goes to the log only; the
// user gets the general message.
ApiResponse SecureAPIClient::registration_error(const std::exception& error) const {
    LIB_LOG(err, " Exception during register: {}", error.what());
    return mock_offline_response(ApiMessage::unexpected_error);
}

std::optional<std::string> SecureAPIClient::get_google_client_id(const std::string& platform) {
    const ApiResponse response = request("GET", "/auth/gclientid/" + platform + "/", {.require_auth = false});
    if (response.status_code != 200) return std::nullopt;
    // A body that is not a JSON object is read as an empty one, so it yields no id and no
    // exception.
    return text_field(response.object(), "google_client_id");
}

// Tokens are stored only from an accepted answer, but the answer itself is returned in any case. A
// caller that needs to know whether the sign-in worked must read the body as well as the status.
ApiResponse SecureAPIClient::login_with_google_backend(const std::string& platform,
                                                       const Json& callback_result,
                                                       const std::string& language,
                                                       const std::optional<std::string>& install_id) {
    if (!callback_result.contains("code")) return {0, dump_json(callback_result)};
    try {
        // `at()` throws for a missing key. A result with a "code" but no "code_verifier" is thus
        // never sent and ends in the handler below.
        const Json body{{"code", callback_result.at("code")},
                        {"code_verifier", callback_result.at("code_verifier")},
                        {"redirect_uri", callback_result.at("redirect_uri")},
                        {"install_id", text_or_null(install_id)},
                        {"platform", platform},
                        {"language", language}};
        ApiResponse response =
            request("POST", "/auth/google/callback/", {.json = body, .require_auth = false});
        if (!is_accepted(response)) {
            // The code and its verifier are the secrets of this exchange and are not among the
            // stored tokens, so they are passed in by hand.
            log_refusal("Registration failed", response,
                        {to_text(body["code"]), to_text(body["code_verifier"])});
            return response;
        }
        // An answer that reports an error signs nobody in, whatever else it holds.
        const Json answer = response.json();
        if (const auto tokens = tokens_of(answer); tokens && !is_truthy(field(answer, "error")))
            token_manager_.save_tokens(tokens->access, tokens->refresh);
        return response;
    } catch (const std::exception& error) {
        return registration_error(error);
    }
}

// The new password and its confirmation are not compared here; both go to the server, whose answer
// is returned as it is.
ApiResponse SecureAPIClient::change_password(const std::string& current_password,
                                             const std::string& new_password,
                                             const std::string& confirm_password) {
    const Json body{{"current_password", current_password},
                    {"new_password", new_password},
                    {"confirm_password", confirm_password}};
    ApiResponse response = request("POST", "/auth/change_password_app/", {.json = body});
    if (says_ok(response))
        LIB_LOG(info, "Password changed successfully.");
    else
        LIB_LOG(err, "Password change failed.");
    // The failure line above leaves out the answer's text, so a password repeated in it does not
    // reach the log. The caller gets the reason from the response.
    return response;
}

// Sends no body: the device is named by the "X-Device-ID" header, which `request()` fills from
// `device_id_`. The new id must therefore be stored first, and it stays stored even if the
// activation fails.
ApiResponse SecureAPIClient::activate_session(std::string device_id) {
    {
        // The inner block releases the lock before `request()`, which locks the same mutex to read
        // both ids.
        const std::scoped_lock lock(mutex_);
        device_id_ = std::move(device_id);
    }
    ApiResponse response = request("POST", "/session/activate/");
    const Json answer = require_object(response);
    // The status is not looked at: a missing "ok" compares unequal to true just as false does. A
    // timed-out request therefore lands here too, and its "error" text becomes the reason.
    if (bool_field(answer, "ok") != true) {
        // The caller logs the reason.
        const Json reason = answer.value("error", Json("Activation failed."));
        // The reason leaves in an exception that the caller will log, so the stored tokens are
        // taken out of it here.
        throw std::runtime_error(loggable({.text = to_text(reason)}));
    }
    LIB_LOG(info, "Session activated successfully.");
    return response;
}

}  // namespace varnok::services
