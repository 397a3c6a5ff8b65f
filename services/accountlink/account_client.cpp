/*
 * Sends one blocking POST that asks the server to cancel the account, and boils the answer down to
 * a flag and a status text. That text goes to the caller, into status_ and, on failure, into the
 * log.
 */
#include "services/accountlink/account_client.h"

#include "common/json.h"
#include "common/log.h"
#include "services/http/http.h"
#include "services/http/redact.h"

namespace varnok::services {
namespace {

constexpr std::chrono::seconds TIMEOUT{30};

CancelResult outcome_of(const http::Response& answer, const std::string& auth_token) {
    // Without an answer there is only the transport error to report. With one, any status below
    // 400 counts as success.
    if (!answer.answered()) return {false, "Error cancel: " + answer.error};
    // The body might echo the token, and this text is logged and shown to the caller, so the token
    // is taken out here.
    if (answer.status_code >= 400)
        return {false, "Error cancel failed: " + http::redact(answer.body, {auth_token})};
    return {true, "Account deleted."};
}

}  // namespace

AccountClient::AccountClient(std::string base_url, std::string auth_token, std::stop_token stop)
    : base_url_(std::move(base_url)), auth_token_(std::move(auth_token)), stop_(std::move(stop)) {}

CancelResult AccountClient::cancel_account(const std::string& reason, const std::string& platform,
                                           const std::string& app_version, const std::string& language) {
    http::Request request{.method = "POST", .url = base_url_ + "/account/cancel/", .timeout = TIMEOUT};
    request.set_header("Authorization", "Bearer " + auth_token_);
    request.set_json(
        {{"reason", reason}, {"platform", platform}, {"app_version", app_version}, {"locale", language}});

    const CancelResult result = outcome_of(http::send(request, stop_), auth_token_);
    if (!result.ok) LIB_LOG(err, "{}", result.status);
    status_ = result.status;
    return result;
}

}  // namespace varnok::services
