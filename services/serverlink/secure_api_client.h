#pragma once

#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

#include "common/json.h"
#include "common/language.h"
#include "services/credvault/secure_token_manager.h"
#include "services/http/http.h"
#include "services/serverlink/api_response.h"

namespace varnok::services {

struct RequestOptions {
    std::optional<Json> json{};  ///< The body.
    bool require_auth = true;
    http::Headers headers{};  ///< The client's own headers replace those of the same name.
};

/// What to change in the profile. Empty members are not sent.
struct ProfileSettings {
    std::string language{};
    std::string avatar{};
    std::string nickname{};
    std::string last_login_date{};
    std::optional<int> consecutive_login_days{};
};

/// What to change in the server's record of the saved game. Empty members are not sent.
struct GameStateUpdate {
    std::string game_state_id{};
    std::optional<int> load_count{};
    std::optional<int> game_state_total_score{};
};

enum class ApiMessage { auth_required, connection_error, timeout_error, unexpected_error };

/// The REST client of the game server. Safe to use from any thread. Every request blocks, is sent
/// at most once, and reports failure by value and in the log; only `activate_session` throws.
/// Records (`std::optional<Json>`) are JSON objects, passed on whole; none means failure.
class SecureAPIClient {
public:
    /// `language` is "en" or "zh-hans", and fixed for the client's life.
    SecureAPIClient(std::string base_url, SecureTokenManager& token_manager, std::string language = "en",
                    std::chrono::milliseconds timeout = std::chrono::seconds(10));

    const std::string& base_url() const { return base_url_; }
    const std::string& language() const { return language_; }
    SecureTokenManager& token_manager() const { return token_manager_; }

    /// Sent as "X-Session-ID" and "X-Device-ID" unless empty.
    std::string session_id() const;
    std::string device_id() const;
    void set_session_id(std::string session_id);

    /// The record that the last settings or saved-game update returned.
    std::optional<Json> profile() const;
    /// The record that the last progress update returned.
    std::optional<Json> dataprofile() const;

    /// For the end of the program: ends every request in flight, the token store's too, and
    /// refuses later ones.
    void cancel_requests();
    /// Lets a request made past this client end with the others.
    std::stop_token stop_token() const { return stop_.get_token(); }

    /// One exchange with `base_url() + endpoint`, after renewing the access token if it is due.
    ApiResponse request(const std::string& method, const std::string& endpoint,
                        const RequestOptions& options = {});
    std::string get_localized_message(ApiMessage key) const;

    // Signing in and out

    /// The server's answer once its tokens are stored; a `FakeResponse` for every failure.
    ApiResponse login(const std::string& email, const std::string& password,
                      const std::string& language = "en", const std::optional<std::string>& install_id = {});
    /// Always clears the tokens. A `FakeResponse` when the server refused, else none.
    std::optional<ApiResponse> logout();
    /// The server's answer, refusals included. Does not sign in.
    ApiResponse register_(const std::string& email, const std::string& password,
                          const std::optional<std::string>& nickname = {},
                          const std::string& language = "en");
    /// `platform` is "android", "ios" or "desktop".
    std::optional<std::string> get_google_client_id(const std::string& platform);
    /// Trades {"code", "code_verifier", "redirect_uri"} for tokens and stores them. Without a
    /// "code" nothing is sent, and `callback_result` comes back as the body, with status 0.
    ApiResponse login_with_google_backend(const std::string& platform, const Json& callback_result,
                                          const std::string& language = "en",
                                          const std::optional<std::string>& install_id = {});
    ApiResponse change_password(const std::string& current_password, const std::string& new_password,
                                const std::string& confirm_password);
    /// Makes this device the account's active one. Throws `std::runtime_error` with the reason.
    ApiResponse activate_session(std::string device_id = {});

    // The account's records

    std::optional<Json> get_game_params();
    std::optional<Json> get_data_profile();
    std::optional<Json> update_profile_settings(const ProfileSettings& settings);
    /// `records_data` is a JSON object, or null when only the daily bonus is asked for.
    std::optional<Json> update_game_progress(const Json& records_data, bool bonus_exp = false);
    std::optional<Json> get_game_state();
    std::optional<Json> update_game_state(const GameStateUpdate& update);

    // The dashboard

    /// Sends the picture as an RGBA PNG, shrunk if its file is large. Does not renew the token.
    UserMessage upload_avatar(const std::filesystem::path& file_path);
    UserMessage send_feedback(const std::string& language, const std::string& subject,
                              const std::string& message, const std::string& app_ver = {},
                              const std::string& platform = {});
    /// The whole answer, or {"ok": false, "message": "", "error": reason}. Always an object.
    Json get_leaderboard(int num_to_show = 20, bool is_around_me = false);

private:
    struct RecordCall;

    std::optional<Json> exchange_record(const RecordCall& call);
    std::optional<Json> remember(std::optional<Json>& cache, std::optional<Json> record);
    std::optional<ApiResponse> announce_logout();
    ApiResponse mock_offline_response(ApiMessage key) const;
    ApiResponse registration_error(const std::exception& error) const;
    std::string in_language(Bilingual text) const;
    std::string loggable(const ApiResponse& response, std::vector<std::string> secrets = {}) const;
    /// Throws when the body is not JSON.
    void log_refusal(std::string_view what, const ApiResponse& response,
                     std::vector<std::string> secrets = {}) const;

    const std::string base_url_;
    SecureTokenManager& token_manager_;
    const std::string language_;
    const std::chrono::milliseconds timeout_;
    std::stop_source stop_;

    mutable std::mutex mutex_;  ///< Guards the four members below.
    std::optional<Json> profile_;
    std::optional<Json> dataprofile_;
    std::string session_id_;
    std::string device_id_;
};

}  // namespace varnok::services
