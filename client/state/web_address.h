#pragma once

#include <optional>
#include <string>

namespace varnok {

/// "scheme://host[:port]" of an absolute http or https address, which is all of it that may be logged.
/// Nothing for any other text.
std::optional<std::string> web_origin(const std::string& address);

inline bool is_web_address(const std::string& address) {
    return web_origin(address).has_value();
}

}  // namespace varnok
