#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "client/account/oauth/authorization.h"

namespace varnok {
struct Context;
}

namespace varnok::oauth {

/// Google's client identifiers end with the first; their redirect schemes begin with the second.
constexpr std::string_view CLIENT_ID_SUFFIX = ".apps.googleusercontent.com";
constexpr std::string_view REVERSED_DOMAIN = "com.googleusercontent.apps";

/// The URL scheme under which the browser returns to an installed application: its identifier, reversed.
std::string redirect_scheme(std::string_view client_id);

/// Google sign-in on Android and iOS: the browser comes back through a deep link, and until then the attempt
/// is only a record. UI thread only.
class GoogleOAuthMobile {
public:
    explicit GoogleOAuthMobile(Context& context) : context_(context) {}

    /// Replaces the pending attempt and opens the browser. Unless `platform` is "android" or "ios", in any
    /// case, it fails with "unsupported_platform" and does nothing.
    std::optional<Failure> start_login(const std::string& platform, const std::string& client_id);

    /// A foreign or incomplete URL leaves the attempt waiting. Any other ends it, so none can be replayed.
    CallbackResult handle_redirect_url(const std::string& url);

private:
    Context& context_;
    std::optional<Attempt> pending_;
};

}  // namespace varnok::oauth
