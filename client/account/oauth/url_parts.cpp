#include "client/account/oauth/url_parts.h"

#include "common/text.h"

namespace varnok::oauth {
namespace {

constexpr std::string_view SCHEME_CHARACTERS = "abcdefghijklmnopqrstuvwxyz0123456789+-.";

bool is_scheme(std::string_view text) {
    return !text.empty() && 'a' <= text[0] && text[0] <= 'z' &&
           text.find_first_not_of(SCHEME_CHARACTERS) == text.npos;
}

/// Takes from the front of `text` everything before the first of `stops`.
std::string take_until(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return std::string(taken);
}

bool skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

}  // namespace

UrlParts split_url(std::string_view url) {
    UrlParts parts;
    std::string_view rest = url;
    if (const std::string scheme = to_lower(take_until(rest, ":")); is_scheme(scheme) && skip(rest, ":"))
        parts.scheme = scheme;
    else
        rest = url;

    if (skip(rest, "//")) parts.authority = take_until(rest, "/?#");
    parts.path = take_until(rest, "?#");
    if (skip(rest, "?")) parts.query = take_until(rest, "#");
    return parts;
}

}  // namespace varnok::oauth
