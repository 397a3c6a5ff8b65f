#pragma once

#include <functional>
#include <optional>
#include <string>

#include "client/account/oauth/authorization.h"
#include "client/account/oauth/loopback_listener.h"
#include "widgets/clock/lifetime.h"

namespace varnok {
struct Context;
}

namespace varnok::oauth {

/// Google sign-in on a desktop: the browser comes back to a listener on the loopback interface, which exists
/// only while an attempt waits. `VARNOK_LOOPBACK_HOST` names the host. UI thread only.
class GoogleOAuthDesktop {
public:
    using OnResult = std::function<void(const CallbackResult&)>;

    /// The seconds after which an attempt ends with "no_code_received".
    static constexpr double TIMEOUT = 300;

    explicit GoogleOAuthDesktop(Context& context) : context_(context) {}

    /// Cancels the waiting attempt, opens the browser and returns. `on_result` is called once, from the
    /// clock, unless this attempt is cancelled in its turn. Throws when the listener cannot be opened.
    void start_google_login_desktop(const std::string& client_id, OnResult on_result);

    void cancel();

private:
    Context& context_;
    ui::Lifetime attempt_;
    std::optional<LoopbackListener> listener_;
};

}  // namespace varnok::oauth
