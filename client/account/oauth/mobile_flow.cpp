#include "client/account/oauth/mobile_flow.h"

#include <fmt/format.h>

#include "client/account/oauth/url_parts.h"
#include "client/state/context.h"
#include "client/state/open_urls.h"
#include "common/text.h"

namespace varnok::oauth {
namespace {

constexpr const char* REDIRECT_PATH = "/oauth2redirect";

}  // namespace

std::string redirect_scheme(std::string_view client_id) {
    return fmt::format("{}.{}", REVERSED_DOMAIN, replace_all(client_id, CLIENT_ID_SUFFIX, ""));
}

std::optional<Failure> GoogleOAuthMobile::start_login(const std::string& platform,
                                                      const std::string& client_id) {
    if (const std::string name = to_lower(platform); name != "android" && name != "ios")
        return Failure{"unsupported_platform"};

    pending_.emplace(client_id, redirect_scheme(client_id) + ":" + REDIRECT_PATH);
    context_.account.oauth_in_progress = true;
    open_urls(context_, pending_->auth_url(context_.deployment.GOOGLE_AUTH_ENDPOINT));
    return std::nullopt;
}

CallbackResult GoogleOAuthMobile::handle_redirect_url(const std::string& url) {
    if (!pending_) return Failure{"no_pending_login"};

    const UrlParts parts = split_url(url);
    if (parts.scheme != redirect_scheme(pending_->client_id) || parts.path != REDIRECT_PATH)
        return Failure{"unexpected_redirect"};

    const Redirect redirect(parts.query);
    if (redirect.state.empty() || (redirect.code.empty() && redirect.error.empty()))
        return Failure{"missing_code_or_state"};

    return std::exchange(pending_, std::nullopt)->conclude(redirect);
}

}  // namespace varnok::oauth
