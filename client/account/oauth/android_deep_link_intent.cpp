/*
 * Passes URLs from Android intents on to a callback on the UI thread. The launch intent and later
 * ones take the same path through the dispatcher: read, check against the allowlist, then schedule
 * on the clock. The dispatcher is copied into Android's handler and holds all it needs, so the
 * handler never refers back to the receiver.
 */
#include "client/account/oauth/android_deep_link_intent.h"

#include <iostream>

#include "client/account/oauth/url_parts.h"
#include "widgets/clock/frame_clock.h"

namespace varnok::oauth {
namespace {

/// The query of a redirect holds the code and the state.
std::string without_query(const std::string& url) {
    // Without either mark the search gives npos, and substr then keeps the whole URL.
    return url.substr(0, url.find_first_of("?#"));
}

bool allows(const std::set<std::string>& allowed, const std::string& value) {
    return allowed.empty() || allowed.contains(value);
}

}  // namespace

AndroidDeepLinkIntent::AndroidDeepLinkIntent(OnUrl on_url, DeepLinkOptions options)
    : dispatcher_{lifetime_, std::move(on_url), std::move(options)} {}

void AndroidDeepLinkIntent::bind(const Host& host) {
    if (!host.android) return dispatcher_.diagnose("Not android; bind() no-op.");
    if (bound_) return dispatcher_.diagnose("Already bound; skipping.");

    host.android->bind_new_intent([dispatcher = dispatcher_](const std::optional<std::string>& data) {
        dispatcher.receive([&] { return data; });
    });
    bound_ = true;
    // The launch intent is read after the handler is in place, so an intent that arrives in
    // between is not missed.
    dispatcher_.receive([&] { return host.android->intent_data(); });
    dispatcher_.diagnose("Bound successfully.");
}

// The try block spans the whole body, so a failed read or split ends as a diagnostic line and does
// not reach Android's calling thread.
void AndroidDeepLinkIntent::Dispatcher::receive(
    const std::function<std::optional<std::string>()>& read_intent_data) const try {
    const std::string url = read_intent_data().value_or("");
    if (url.empty()) return;
    if (!passes_allowlist(url)) return diagnose("URL rejected by allowlist: " + without_query(url));

    diagnose("Dispatch URL: " + without_query(url));
    ui::frame_clock().schedule_once(owner, [on_url = on_url, url] { on_url(url); });
} catch (const std::exception& error) {
    diagnose(std::string("Failed to extract URL: ") + error.what());
}

bool AndroidDeepLinkIntent::Dispatcher::passes_allowlist(const std::string& url) const {
    const UrlParts parts = split_url(url);
    return allows(options.allowed_schemes, parts.scheme) && allows(options.allowed_hosts, parts.authority);
}

void AndroidDeepLinkIntent::Dispatcher::diagnose(const std::string& line) const {
    if (options.debug) std::cout << "[AndroidDeepLinkIntent] " << line << std::endl;
}

}  // namespace varnok::oauth
