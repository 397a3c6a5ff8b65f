#pragma once

#include <string>
#include <string_view>

namespace varnok::platform {

/// With single forward slashes as separators, and trimmed.
std::string to_posix_str(std::string_view path);

/// The key of a resource: its path below the package directory. A web address stays as it is.
std::string normalize(std::string_view rel_or_abs);

}  // namespace varnok::platform
