/*
 * Holds the core that the client's other requests build on: one blocking exchange, the guarded
 * session state, and the wording of messages for the user and the log. `request()` checks the
 * sign-in, assembles the headers, sends, and turns a missing answer into a `FakeResponse` with a
 * localized text. Callers therefore see one type of result and can tell such a case by its status
 * 0. The mutex is held only while a member is read or written, never across an exchange.
 */
#include "services/serverlink/secure_api_client.h"

#include "common/log.h"
#include "services/http/redact.h"

namespace varnok::services {
namespace {

// Logs the failure in English and returns the key for the user's text. The detail in
// `failed.error` is logged only for failures other than the two named ones.
ApiMessage report(const http::Response& failed) {
    switch (failed.failure) {
        case http::Failure::connection:
            LIB_LOG(err, "Connection error: Server is not reachable.");
            return ApiMessage::connection_error;
        case http::Failure::timeout: LIB_LOG(err, "Request timed out."); return ApiMessage::timeout_error;
        default: LIB_LOG(err, "Unexpected error: {}", failed.error); return ApiMessage::unexpected_error;
    }
}

}  // namespace

// The token manager is kept by reference and must outlive the client.
SecureAPIClient::SecureAPIClient(std::string base_url, SecureTokenManager& token_manager,
                                 std::string language, std::chrono::milliseconds timeout)
    : base_url_(std::move(base_url)),
      token_manager_(token_manager),
      language_(std::move(language)),
      timeout_(timeout) {}

// Returns a copy, so no caller holds a reference to a string that another thread may replace.
std::string SecureAPIClient::session_id() const {
    const std::scoped_lock lock(mutex_);
    return session_id_;
}

std::string SecureAPIClient::device_id() const {
    const std::scoped_lock lock(mutex_);
    return device_id_;
}

void SecureAPIClient::set_session_id(std::string session_id) {
    const std::scoped_lock lock(mutex_);
    session_id_ = std::move(session_id);
}

std::optional<Json> SecureAPIClient::profile() const {
    const std::scoped_lock lock(mutex_);
    return profile_;
}

std::optional<Json> SecureAPIClient::dataprofile() const {
    const std::scoped_lock lock(mutex_);
    return dataprofile_;
}

// A stop source cannot be reset, so the client sends nothing useful after this call; a new one is
// needed to go on.
void SecureAPIClient::cancel_requests() {
    stop_.request_stop();
    token_manager_.cancel_requests();
}

ApiResponse SecureAPIClient::request(const std::string& method, const std::string& endpoint,
                                     const RequestOptions& options) {
    // When a sign-in is required and cannot be kept fresh, the request ends here and nothing is
    // sent. With `require_auth` false the left side settles the condition and the renewal is not
    // tried at this point.
    if (options.require_auth && !token_manager_.refresh_if_needed())
        return mock_offline_response(ApiMessage::auth_required);

    http::Request request{
        .method = method, .url = base_url_ + endpoint, .headers = options.headers, .timeout = timeout_};
    // Read after the renewal above, so the header carries the renewed token.
    if (const std::string token = token_manager_.access_token(); options.require_auth && !token.empty())
        request.set_header("Authorization", "Bearer " + token);
    // These calls come after `options.headers` was copied in, which is what lets the client's own
    // values win.
    request.set_header("Accept-Language", language_);
    // The getter locks `mutex_`, which is not recursive, so `request()` must not be called with it
    // held.
    if (const std::string id = session_id(); !id.empty()) request.set_header("X-Session-ID", id);
    if (const std::string id = device_id(); !id.empty()) request.set_header("X-Device-ID", id);
    if (options.json) request.set_json(*options.json);

    // Public requests keep a sign-in fresh too. A token renewed here serves from the next request on.
    token_manager_.refresh_if_needed();

    http::Response answer = http::send(request, stop_token());
    if (!answer.answered()) return mock_offline_response(report(answer));
    return {answer.status_code, std::move(answer.body)};
}

// The switch has no default, so a compiler can warn about a new key without a text. The unexpected
// error leaves the switch and shares the final return.
std::string SecureAPIClient::get_localized_message(ApiMessage key) const {
    switch (key) {
        case ApiMessage::auth_required: return in_language({"Authentication required. ", "需要身份验证。"});
        case ApiMessage::connection_error:
            return in_language({"Connection not available. ", "无法连接到服务器。"});
        case ApiMessage::timeout_error: return in_language({"Request timed out. ", "请求超时，请稍后再试。"});
        case ApiMessage::unexpected_error: break;
    }
    return in_language({"An unexpected error occurred.", "发生了意外错误。"});
}

ApiResponse SecureAPIClient::mock_offline_response(ApiMessage key) const {
    return FakeResponse(get_localized_message(key));
}

// Any language code other than the Chinese one gives the English text.
std::string SecureAPIClient::in_language(Bilingual text) const {
    return text(language_ == language_code(Language::CHN) ? Language::CHN : Language::ENG);
}

// Adds the tokens stored at this moment to the caller's secrets. A secret that is not stored, such
// as a password or a token since replaced, has to be passed in.
std::string SecureAPIClient::loggable(const ApiResponse& response, std::vector<std::string> secrets) const {
    const TokenPair tokens = token_manager_.tokens();
    secrets.insert(secrets.end(), {tokens.access, tokens.refresh});
    return http::redact(response.text, secrets);
}

void SecureAPIClient::log_refusal(std::string_view what, const ApiResponse& response,
                                  std::vector<std::string> secrets) const {
    // Parsed only for the exception, which leaves before anything is logged. Callers need a
    // handler around this method.
    static_cast<void>(response.json());  // An unreadable refusal is the caller's to report.
    LIB_LOG(err, "{}: {}", what, loggable(response, std::move(secrets)));
}

}  // namespace varnok::services
