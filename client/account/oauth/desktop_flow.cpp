/*
 * Runs a browser sign-in that returns to a temporary local HTTP listener. Starting cancels the
 * previous attempt, opens the listener, arms the timeout and only then opens the browser. A
 * callback request is judged by the Attempt, answered with a small page, and its result handed to
 * the clock. There the first result cancels the attempt, listener included, before the caller
 * hears of it.
 */
#include "client/account/oauth/desktop_flow.h"

#include <fmt/format.h>

#include "client/account/oauth/url_parts.h"
#include "client/state/context.h"
#include "client/state/open_urls.h"
#include "platform/system/environment.h"

namespace varnok::oauth {
namespace {

using Reply = LoopbackListener::Reply;

constexpr std::string_view CALLBACK_PATH = "/callback";

constexpr Bilingual COMPLETE{"Login complete. You can close this window now.",
                             "登录完成。您可以关闭此窗口。"};
constexpr Bilingual CANCELED{"Login canceled or failed. You can close this window.",
                             "登录取消或失败。您可以关闭此窗口。"};
constexpr Bilingual WRONG_STATE{"State mismatch. Please close this window and try again.",
                                "状态不匹配。请关闭此窗口并重试。"};
constexpr Bilingual NO_CODE{"Missing authorization code. Please try again.", "缺少授权代码。请重试。"};

// A format string: the placeholders take the title and the message, in that order. A literal
// brace, as in a style sheet, would have to be doubled.
constexpr std::string_view PAGE = R"(<!doctype html>
<html><head><meta charset="utf-8"><title>{}</title></head>
<body style="font-family: system-ui; padding: 24px;">
  <h3>{}</h3>
</body></html>)";

Reply reply_ok(const std::string& message) {
    return {200, fmt::format(PAGE, "Done", message)};
}

Reply reply_bad(const std::string& message) {
    return {400, fmt::format(PAGE, "Error", message)};
}

Reply reply_to(const CallbackResult& result, Language language) {
    const auto* failure = std::get_if<Failure>(&result);
    if (!failure) return reply_ok(COMPLETE(language));
    if (failure->error == STATE_MISMATCH) return reply_bad(WRONG_STATE(language));
    if (failure->error == MISSING_CODE) return reply_bad(NO_CODE(language));
    // Other failures, such as the provider's "access_denied", still answer 200, since the redirect
    // itself was well formed.
    return reply_ok(CANCELED(language));
}

std::string loopback_host() {
    const std::string host = platform::get_env("VARNOK_LOOPBACK_HOST");
    return host.empty() ? VARNOK_LOOPBACK_HOST : host;
}

}  // namespace

void GoogleOAuthDesktop::start_google_login_desktop(const std::string& client_id, OnResult on_result) {
    cancel();
    const std::string host = loopback_host();
    listener_.emplace(host);
    const Attempt attempt(client_id, fmt::format("http://{}:{}{}", host, listener_->port(), CALLBACK_PATH));

    // Any thread may call this. The first result to reach the UI thread ends the attempt, and so drops the
    // rest.
    const auto end_with = [this, owner = ui::Owner(attempt_), on_result](CallbackResult result,
                                                                         double delay) {
        const auto end = [this, on_result, result] {
            // Cancelling first leaves on_result free to start a new attempt, which a later cancel
            // would destroy.
            cancel();
            on_result(result);
        };
        ui::frame_clock().schedule_once(owner, end, delay);
    };
    end_with(Failure{"no_code_received"}, TIMEOUT);

    listener_->serve([attempt, end_with, language = context_.language()](const std::string& target) {
        const UrlParts url = split_url(target);
        // Browsers also ask for things like /favicon.ico. These get an empty answer and do not end
        // the attempt.
        if (url.path != CALLBACK_PATH) return Reply{204};
        const CallbackResult result = attempt.conclude(Redirect(url.query));
        end_with(result, 0);
        return reply_to(result, language);
    });
    open_urls(context_, attempt.auth_url(context_.deployment.GOOGLE_AUTH_ENDPOINT));
}

void GoogleOAuthDesktop::cancel() {
    // Drops the ends still scheduled for the old attempt. Otherwise its 300-second timeout could
    // fire during the next one and end it early.
    attempt_.renew();
    listener_.reset();
}

}  // namespace varnok::oauth
