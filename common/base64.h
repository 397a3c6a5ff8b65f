#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The URL-safe Base64 of RFC 4648.
namespace varnok {

/// Padded with "=".
std::string base64url_encode(std::string_view bytes);

/// Padding is optional. Nothing for text that is not Base64.
std::optional<std::string> base64url_decode(std::string_view text);

}  // namespace varnok
