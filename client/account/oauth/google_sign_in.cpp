/*
 * Drives Google sign-in from the browser to the game server's answer. The desktop flow reports its
 * result through a callback, while on mobile a deep link brings the redirect back and the mobile
 * flow turns it into a result. Both paths meet in schedule_completion, which waits for the table,
 * and login_with_google then has the server exchange the grant on the account worker. Deep links
 * must be bound beforehand for a mobile redirect to be received.
 */
#include "client/account/oauth/google_sign_in.h"

#include "client/account/sign_in/account_session.h"
#include "client/account/sign_in/answers.h"
#include "client/state/context.h"
#include "common/log.h"
#include "widgets/clock/run_logged.h"

namespace varnok {
namespace {

constexpr const char* DESKTOP = "desktop";
constexpr const char* ANDROID = "android";
constexpr const char* IOS = "ios";

constexpr double COMPLETION_DELAY = 0.1;

Json to_json(const oauth::Grant& grant) {
    return {
        {"code", grant.code}, {"code_verifier", grant.code_verifier}, {"redirect_uri", grant.redirect_uri}};
}

}  // namespace

// Every platform that is not mobile is treated as the desktop, and start_google_login compares
// with that same name to choose the flow.
std::string oauth_platform(platform::Platform platform) {
    return std::string(platform::is_mobile(platform) ? platform::platform_name(platform) : DESKTOP);
}

GoogleSignIn::GoogleSignIn(AccountSession& session)
    : context(session.context), session_(session), desktop_(context), google_auth_mobile_(context) {}

void GoogleSignIn::bind_deep_links() {
    if (context.host.android) android_bind_deeplink_receiver();
    if (context.host.ios) ios_bind_deeplink_listener();
}

void GoogleSignIn::android_bind_deeplink_receiver() {
    // The allowed scheme is derived from the client id, so the receiver can be built only once the
    // server has supplied it. Without an id nothing is bound. A URL that launched the application
    // is not lost by the wait, because bind reads the launch intent.
    context.background.run(
        lifetime_, [&api = context.api_client] { return api.get_google_client_id(ANDROID).value_or(""); },
        [this](const std::string& client_id) {
            if (client_id.empty()) return;
            android_receiver_.emplace(
                [this](const std::string& url) { on_deep_link_url(ANDROID, url); },
                oauth::DeepLinkOptions{.allowed_schemes = {oauth::redirect_scheme(client_id)},
                                       .debug = DEBUG});
            android_receiver_->bind(context.host);
        });
}

void GoogleSignIn::ios_bind_deeplink_listener() {
    context.host.ios->bind_open_url(
        ui::guarded(lifetime_, [this](const std::string& url) { on_deep_link_url(IOS, url); }));
}

// Catches what is thrown while starting, such as a listener that cannot be opened or a failing
// random source. Results that come later from the clock are outside this try.
void GoogleSignIn::start_google_login(const std::string& platform, const std::string& client_id) try {
    if (platform != DESKTOP) {
        google_auth_mobile_.start_login(platform, client_id);
        return;
    }
    desktop_.start_google_login_desktop(
        client_id, [this](const oauth::CallbackResult& result) { schedule_completion(DESKTOP, result); });
} catch (const std::exception& error) {
    APP_LOG(err, "Google sign-in could not start: {}", error.what());
    context.hooks.show_message(LOGIN_FAILED(context.language()));
}

void GoogleSignIn::on_deep_link_url(const std::string& platform, const std::string& incoming_url) {
    // The same URL can be delivered more than once, and its code must not be exchanged again. Only
    // the latest URL is remembered: of A, A, B the second is dropped, but of A, B, A all three go
    // through.
    if (std::exchange(last_deeplink_, incoming_url) == incoming_url) return;
    schedule_completion(platform, google_auth_mobile_.handle_redirect_url(incoming_url));
    // Or the next resume would hand the URL over again.
    if (platform == IOS)
        ui::run_logged("Forgetting the deep link",
                       [this] { context.host.ios->remove_user_default(IosHost::PENDING_DEEP_LINK_KEY); });
}

// Two waits follow one another, first the delay and then the table's existence. The timer is tied
// to this object's lifetime, but the session may hold the callback for longer, so that is guarded
// separately.
void GoogleSignIn::schedule_completion(const std::string& platform, const oauth::CallbackResult& result) {
    const auto complete =
        ui::guarded(lifetime_, [this, platform, result] { login_with_google(platform, result); });
    ui::frame_clock().schedule_once(
        lifetime_, [this, complete] { session_.when_table_exists(complete); }, COMPLETION_DELAY);
}

void GoogleSignIn::login_with_google(const std::string& platform, const oauth::CallbackResult& result) {
    // Past this return the result can only be a Grant, which makes the std::get below valid.
    if (const auto* failure = std::get_if<oauth::Failure>(&result))
        return context.hooks.show_message(failure->error);

    // The request is bound to the session's period until sign-out. The job takes the grant,
    // language and install id as copies made here, so the worker does not read the settings.
    context.account_worker.run(
        session_.until_sign_out(),
        [&api = context.api_client, platform, grant = to_json(std::get<oauth::Grant>(result)),
         language = context.settings.preferred_language(), install_id = context.installation.INSTALL_ID] {
            return api.login_with_google_backend(platform, grant, language, install_id);
        },
        ui::guarded(context.lifetime, [&session = session_](const services::ApiResponse& response) {
            const Verdict verdict = read_google_exchange(response, session.context.language());
            // The verdict's message is shown for a refusal as well as for a success; only an
            // accepted answer changes the account.
            session.context.hooks.show_message(verdict.message);
            if (!verdict.accepted) return;
            // Set before on_login_success, so that whatever runs from there already finds the
            // oauth method.
            session.context.account.LOGGED_IN_METHOD = LoginMethod::oauth;
            session.on_login_success();
        }));
}

}  // namespace varnok
