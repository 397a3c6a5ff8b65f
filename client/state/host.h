#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/savefiles/user_dir.h"
#include "platform/system/platform.h"
#include "services/credvault/token_storage.h"

/// What the client needs of the system that it runs on. A mobile launcher implements its platform's
/// interface and hands it to the start-up. Any operation may throw `std::exception`.
namespace varnok {

namespace panels {
class AndroidMail;
}

/// The running Android activity.
class AndroidHost {
public:
    /// Takes the data URL of an intent; nothing for an intent without data.
    using IntentHandler = std::function<void(const std::optional<std::string>&)>;

    virtual ~AndroidHost() = default;

    virtual int smallest_screen_width_dp() = 0;
    /// The language code of the default locale.
    virtual std::string default_language() = 0;
    /// Starts an activity with a view intent for `url`.
    virtual void view(const std::string& url) = 0;

    /// The data URL of the activity's current intent.
    virtual std::optional<std::string> intent_data() = 0;
    /// Clears that data and sets the intent back on the activity.
    virtual void clear_intent_data() = 0;
    virtual void bind_new_intent(IntentHandler handler) = 0;
};

/// The running iOS application.
class IosHost {
public:
    static constexpr int PAD_IDIOM = 1;
    /// The user default under which the launcher records a URL that opened the application.
    static constexpr const char* PENDING_DEEP_LINK_KEY = "varnok_pending_deep_link";

    virtual ~IosHost() = default;

    virtual int user_interface_idiom() = 0;
    /// The user default "AppleLanguages", best first.
    virtual std::vector<std::string> apple_languages() = 0;
    virtual void open_url(const std::string& url) = 0;

    /// A text of the standard user defaults; empty when absent.
    virtual std::string user_default(const std::string& key) = 0;
    /// Removes the key and synchronizes the store.
    virtual void remove_user_default(const std::string& key) = 0;
    /// `handler` gets each URL that opens the running application.
    virtual void bind_open_url(std::function<void(const std::string&)> handler) = 0;
};

/// Asks the desktop's default browser to open `url`. False when none was started.
bool open_in_system_browser(const std::string& url);

/// The default is the desktop. What the pointers refer to must outlive the application.
struct Host {
    platform::Platform PLAT_FORM = platform::THIS_PLATFORM;
    AndroidHost* android = nullptr;  ///< Set exactly when `PLAT_FORM` is Android.
    IosHost* ios = nullptr;          ///< Set exactly when `PLAT_FORM` is iOS.
    platform::IosDataDir ios_data_dir{};
    services::MobileServices secure_storage{};
    std::function<bool(const std::string& url)> system_browser = open_in_system_browser;
    panels::AndroidMail* android_mail = nullptr;  ///< Set along with `android`.
};

}  // namespace varnok
