#pragma once

#include <functional>
#include <set>
#include <string>

#include "client/state/host.h"
#include "widgets/clock/lifetime.h"

namespace varnok::oauth {

struct DeepLinkOptions {
    std::set<std::string> allowed_schemes{};  ///< Compared with the URL's scheme in lower case. Empty: any.
    std::set<std::string> allowed_hosts{};    ///< Compared with the URL's authority. Empty: any.
    bool debug = false;  ///< Tells standard output what becomes of each URL, without its query.
};

/// Receives the URLs with which Android launches the application or calls it to the front, and hands those
/// that are allowed to `on_url`: on the UI thread, from the clock, and only while the receiver exists.
class AndroidDeepLinkIntent {
public:
    using OnUrl = std::function<void(const std::string& url)>;

    explicit AndroidDeepLinkIntent(OnUrl on_url, DeepLinkOptions options = {});

    /// Listens for new intents and looks at the launch intent. Does nothing off Android, or a second time.
    void bind(const Host& host);

private:
    /// A value, because Android keeps its handler for good and calls it on a thread of its own.
    struct Dispatcher {
        void receive(const std::function<std::optional<std::string>()>& read_intent_data) const;
        bool passes_allowlist(const std::string& url) const;
        void diagnose(const std::string& line) const;

        ui::Owner owner;
        OnUrl on_url;
        DeepLinkOptions options;
    };

    ui::Lifetime lifetime_;
    const Dispatcher dispatcher_;
    bool bound_ = false;
};

}  // namespace varnok::oauth
