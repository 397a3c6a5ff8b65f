#pragma once

#include <string>

#include "common/json_fwd.h"
#include "common/language.h"
#include "services/serverlink/api_response.h"

/// How the server's answers to a sign-in or a registration are read. No body is too strange for these.
namespace varnok {

struct Verdict {
    bool accepted = false;
    std::string message;  ///< For the player. Never empty for a refusal.

    bool operator==(const Verdict&) const = default;
};

/// Accepted when both tokens are there. The message is the answer's "error", else its "message".
Verdict read_login(const services::ApiResponse& response, Language language);

/// Accepted when both tokens are there and no "error" is.
Verdict read_google_exchange(const services::ApiResponse& response, Language language);

/// Accepted by its status alone.
Verdict read_registration(const services::ApiResponse& response, Language language);

}  // namespace varnok
