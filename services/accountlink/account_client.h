#pragma once

#include <optional>
#include <stop_token>
#include <string>

namespace varnok::services {

struct CancelResult {
    bool ok = false;
    std::string status;
};

/// Deletes the signed-in user's account. It uses the access token it was given, and never renews it.
/// One thread at a time.
class AccountClient {
public:
    /// `stop` ends a request in flight (see `SecureAPIClient::stop_token`).
    AccountClient(std::string base_url, std::string auth_token, std::stop_token stop = {});

    /// Blocks until the server has answered or 30 seconds have passed. Failures are logged.
    CancelResult cancel_account(const std::string& reason = "no_reason",
                                const std::string& platform = "unknown",
                                const std::string& app_version = "1.0", const std::string& language = "en");

    /// The outcome of the last request, if there was one.
    const std::optional<std::string>& status() const { return status_; }

private:
    std::string base_url_;
    std::string auth_token_;
    std::stop_token stop_;
    std::optional<std::string> status_;
};

}  // namespace varnok::services
