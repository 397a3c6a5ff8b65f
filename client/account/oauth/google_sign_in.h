#pragma once

#include <optional>
#include <string>

#include "client/account/oauth/android_deep_link_intent.h"
#include "client/account/oauth/desktop_flow.h"
#include "client/account/oauth/mobile_flow.h"

namespace varnok {

class AccountSession;

/// The name under which the game server knows the platform: "android", "ios" or "desktop".
std::string oauth_platform(platform::Platform platform);

/// Google sign-in from the opening of the browser to the signed-in client. Whatever goes wrong on the way is
/// shown on the table's message line. UI thread only.
class GoogleSignIn {
public:
    explicit GoogleSignIn(AccountSession& session);

    /// At start-up: on Android and iOS, has the platform's deep links brought to `on_deep_link_url`.
    void bind_deep_links();

    /// Runs the flow of `platform`, in place of any attempt that is still waiting.
    void start_google_login(const std::string& platform, const std::string& client_id);

    /// A URL has reached a mobile client. The same one twice in a row counts once.
    void on_deep_link_url(const std::string& platform, const std::string& incoming_url);

    /// Gives up waiting for the browser.
    void cancel() { desktop_.cancel(); }

    Context& context;

private:
    void android_bind_deeplink_receiver();
    void ios_bind_deeplink_listener();
    void schedule_completion(const std::string& platform, const oauth::CallbackResult& result);
    void login_with_google(const std::string& platform, const oauth::CallbackResult& result);

    AccountSession& session_;
    oauth::GoogleOAuthDesktop desktop_;
    oauth::GoogleOAuthMobile google_auth_mobile_;
    std::optional<oauth::AndroidDeepLinkIntent> android_receiver_;
    std::optional<std::string> last_deeplink_;
    ui::Lifetime lifetime_;
};

}  // namespace varnok
