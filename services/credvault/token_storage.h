#pragma once

#include <memory>
#include <string>

#include "platform/system/platform.h"

namespace varnok::services {

/// An absent token is the empty text.
struct TokenPair {
    std::string access;
    std::string refresh;

    bool operator==(const TokenPair&) const = default;
};

/// Where the pair outlives the process. Every operation throws `std::exception` when it fails.
class TokenStorage {
public:
    virtual ~TokenStorage() = default;

    virtual TokenPair load() = 0;
    virtual void save(const TokenPair& tokens) = 0;
    virtual void clear() = 0;
};

class AndroidSecurity;
class KeychainServices;

/// What a mobile host lends the token store. Both must outlive it.
struct MobileServices {
    AndroidSecurity* android = nullptr;
    KeychainServices* keychain = nullptr;
};

/// Encrypted preferences on Android, the keychain on iOS, and on every other platform an
/// encrypted file in the home directory. Throws when the platform's service is not given.
std::unique_ptr<TokenStorage> make_token_storage(platform::Platform platform = platform::THIS_PLATFORM,
                                                 MobileServices services = {});

}  // namespace varnok::services
