#pragma once

#include <string>
#include <string_view>
#include <variant>

/// The OAuth 2.0 authorization-code flow with PKCE (RFC 7636), as far as the desktop and the mobile flow
/// share it. The client never redeems a code itself: the game server does.
namespace varnok::oauth {

/// URL-safe Base64 without padding.
std::string b64url(std::string_view data);

/// The S256 challenge of a verifier.
std::string code_challenge_of(std::string_view code_verifier);

struct Pkce {
    std::string code_verifier;
    std::string code_challenge;
};

/// From the secure random source; throws if that fails.
Pkce make_pkce();

/// What the game server needs to redeem an authorization.
struct Grant {
    std::string code;
    std::string code_verifier;
    std::string redirect_uri;

    bool operator==(const Grant&) const = default;
};

/// A short identifier, ours or the provider's, which is shown as it stands.
struct Failure {
    std::string error;

    bool operator==(const Failure&) const = default;
};

/// How an attempt ends.
using CallbackResult = std::variant<Grant, Failure>;

/// The parameters with which the browser comes back: the first value of each that is not empty.
struct Redirect {
    explicit Redirect(std::string_view query);

    std::string code;
    std::string state;
    std::string error;
};

constexpr const char* STATE_MISMATCH = "state_mismatch";
constexpr const char* MISSING_CODE = "missing_code";

/// One visit to the authorization page, with secrets of its own.
struct Attempt {
    Attempt(std::string client_id, std::string redirect_uri);

    /// The address to open in the browser.
    std::string auth_url(const std::string& endpoint) const;

    /// The state is checked first, so an error that a stranger sends is never passed on.
    CallbackResult conclude(const Redirect& redirect) const;

    std::string client_id;
    std::string redirect_uri;
    Pkce pkce;
    std::string state;
};

}  // namespace varnok::oauth
