#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varnok::services {

using CFTypeRef = const void*;
using OSStatus = std::int32_t;

inline constexpr std::uint32_t kCFStringEncodingUTF8 = 134217984;
inline constexpr OSStatus errSecSuccess = 0;
inline constexpr OSStatus errSecItemNotFound = -25300;

/// What the token store needs of CoreFoundation and Keychain Services; the iOS host forwards each
/// call to the framework. Whoever creates or copies an object releases it once. Creating gives
/// null when it fails.
class KeychainServices {
public:
    virtual ~KeychainServices() = default;

    /// An exported constant of Security or of CoreFoundation; null if there is none of that name.
    virtual CFTypeRef sec_const(const std::string& name) = 0;
    virtual CFTypeRef cf_const(const std::string& name) = 0;

    virtual CFTypeRef string_create(const char* text, std::uint32_t encoding) = 0;
    virtual CFTypeRef data_create(std::string_view bytes) = 0;
    /// Valid while `data` lives.
    virtual std::string_view data_bytes(CFTypeRef data) = 0;
    /// A mutable dictionary that holds references of its own to its keys and values.
    virtual CFTypeRef dict_create() = 0;
    virtual void dict_set(CFTypeRef dictionary, CFTypeRef key, CFTypeRef value) = 0;
    virtual void release(CFTypeRef object) = 0;

    virtual OSStatus item_copy_matching(CFTypeRef query, CFTypeRef* result) = 0;
    virtual OSStatus item_add(CFTypeRef attributes) = 0;
    virtual OSStatus item_delete(CFTypeRef query) = 0;
};

}  // namespace varnok::services
