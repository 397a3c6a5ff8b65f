/*
 * Reads the link that the platform has stored, an Android intent or an iOS user default, and
 * passes a sign-in redirect on. The stored link and the waiting flag are both cleared before the
 * hook is scheduled, so a second resume does not deliver it again.
 */
#include "client/shell/pending_redirect.h"

#include <iostream>

#include "client/account/oauth/mobile_flow.h"

namespace varnok {
namespace {

std::string pending_url(const Host& host) {
    if (host.android) return host.android->intent_data().value_or("");
    return host.ios ? host.ios->user_default(IosHost::PENDING_DEEP_LINK_KEY) : "";
}

void consume_pending_url(const Host& host) {
    if (host.android) return host.android->clear_intent_data();
    host.ios->remove_user_default(IosHost::PENDING_DEEP_LINK_KEY);
}

}  // namespace

void resume_pending_redirect(Context& context) try {
    if (!context.account.oauth_in_progress) return;
    const std::string url = pending_url(context.host);
    // A link with another prefix stays stored, and the sign-in goes on waiting.
    if (!url.starts_with(oauth::REVERSED_DOMAIN)) return;

    consume_pending_url(context.host);
    context.account.oauth_in_progress = false;
    ui::frame_clock().schedule_once(context.lifetime,
                                    [&context, url] { context.hooks.on_deep_link_url(url); });
} catch (const std::exception& error) {
    std::cout << (context.host.android ? "Android" : "iOS")
              << " on_resume deep link fallback error: " << error.what() << std::endl;
}

}  // namespace varnok
