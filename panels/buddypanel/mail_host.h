#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/system/platform.h"

/// What handing a mail over needs of the system. Any operation may throw `std::exception`.
namespace varnok::panels {

/// An Android intent that asks for a mail to be written.
struct MailIntent {
    enum class Action { SENDTO, SEND };

    Action action = Action::SENDTO;
    std::string data;                      ///< The data address, if any.
    std::string type;                      ///< The media type, if any.
    std::vector<std::string> extra_email;  ///< Left out when empty.
    std::string extra_subject;
    std::string extra_text;

    bool operator==(const MailIntent&) const = default;
};

/// The running Android activity, as far as mail goes.
class AndroidMail {
public:
    virtual ~AndroidMail() = default;

    /// Runs `task` later, on Android's own UI thread, which is the one for the other two operations.
    virtual void run_on_ui_thread(std::function<void()> task) = 0;
    /// Whether some application takes `intent`.
    virtual bool resolve_activity(const MailIntent& intent) = 0;
    virtual void start_chooser(const MailIntent& intent, const std::string& title) = 0;
};

/// Only the road of `PLAT_FORM` need be set.
struct MailHost {
    platform::Platform PLAT_FORM = platform::THIS_PLATFORM;
    AndroidMail* android = nullptr;
    std::function<void(const std::string& url)> ios_open_url;
    std::function<bool(const std::string& url)> system_browser;  ///< False when none was started.
};

}  // namespace varnok::panels
