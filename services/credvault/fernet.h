#pragma once

#include <string>
#include <string_view>

namespace varnok::services {

/// The Fernet format of authenticated encryption: AES-128-CBC under HMAC-SHA256.
class Fernet {
public:
    /// 32 secure random bytes, as 44 characters of URL-safe Base64.
    static std::string generate_key();
    static bool is_valid_key(std::string_view key);

    /// Throws `std::runtime_error` unless the key is valid.
    explicit Fernet(std::string_view key);

    std::string encrypt(std::string_view plaintext) const;
    /// Accepts a token of any age. Throws `std::runtime_error` unless it was made with this key.
    std::string decrypt(std::string_view token) const;

private:
    std::string sign(std::string_view message) const;

    std::string signing_key_;
    std::string encryption_key_;
};

}  // namespace varnok::services
