#pragma once

#include <memory>
#include <optional>
#include <string>

#include "services/credvault/keychain_services.h"

namespace varnok::services {

/// Texts kept as generic-password items of one service, found by their account name.
class IOSKeychain {
public:
    /// Throws `std::runtime_error` when a framework lacks one of the constants.
    explicit IOSKeychain(KeychainServices& api, std::string service = "Varnok");

    /// None for a missing item and for a failed read. Bytes that are not UTF-8 are dropped.
    std::optional<std::string> get(const std::string& account);
    /// Replaces the item; false when the keychain refuses the new one.
    bool set(const std::string& account, const std::string& value);
    /// True when the item is gone, also if there was none.
    bool delete_(const std::string& account);

private:
    struct Release {
        KeychainServices* api;
        void operator()(CFTypeRef object) const { api->release(object); }
    };
    using Owned = std::unique_ptr<const void, Release>;

    Owned own(CFTypeRef object) const { return Owned(object, Release{&api_}); }
    /// Null when an object could not be created.
    Owned base_query(const std::string& account);
    CFTypeRef sec_const(const std::string& name) const;
    CFTypeRef cf_const(const std::string& name) const;

    KeychainServices& api_;
    std::string service_;

    CFTypeRef kSecClass = sec_const("kSecClass");
    CFTypeRef kSecClassGenericPassword = sec_const("kSecClassGenericPassword");
    CFTypeRef kSecAttrService = sec_const("kSecAttrService");
    CFTypeRef kSecAttrAccount = sec_const("kSecAttrAccount");
    CFTypeRef kSecValueData = sec_const("kSecValueData");
    CFTypeRef kSecReturnData = sec_const("kSecReturnData");
    CFTypeRef kSecMatchLimit = sec_const("kSecMatchLimit");
    CFTypeRef kSecMatchLimitOne = sec_const("kSecMatchLimitOne");
    CFTypeRef kCFBooleanTrue = cf_const("kCFBooleanTrue");
};

}  // namespace varnok::services
