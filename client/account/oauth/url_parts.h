#pragma once

#include <string>
#include <string_view>

namespace varnok::oauth {

/// The parts of "scheme://authority/path?query#fragment" (RFC 3986). Any may be empty; none is decoded.
struct UrlParts {
    std::string scheme;  ///< In lower case.
    std::string authority;
    std::string path;
    std::string query;

    bool operator==(const UrlParts&) const = default;
};

/// Takes any text.
UrlParts split_url(std::string_view url);

}  // namespace varnok::oauth
