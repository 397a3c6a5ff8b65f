/*
 * Picks the token storage for a platform: the desktop one needs only the home directory, while a
 * mobile one wraps the service that the caller lends.
 */
#include "services/credvault/token_storage.h"

#include <stdexcept>

#include "platform/system/environment.h"
#include "services/credvault/android_token_storage.h"
#include "services/credvault/desktop_token_storage.h"
#include "services/credvault/ios_token_storage.h"

namespace varnok::services {

std::unique_ptr<TokenStorage> make_token_storage(platform::Platform platform, MobileServices services) {
    if (!is_mobile(platform)) return std::make_unique<DesktopTokenStorage>(platform::home_dir());
    if (platform == platform::Platform::Android && services.android)
        return std::make_unique<AndroidTokenStorage>(*services.android);
    if (platform == platform::Platform::IOS && services.keychain)
        return std::make_unique<IOSTokenStorage>(*services.keychain);
    // Reached when the platform's own service is null, even if the other platform's is set.
    throw std::invalid_argument("the platform's secure store was not provided");
}

}  // namespace varnok::services
