/*
 * Replaces secrets in a text bound for the log. A JSON body is walked value by value, so that its
 * strings are searched in decoded form, and its serialised text is then searched once more; any
 * other body is searched as plain text.
 */
#include "services/http/redact.h"

#include <algorithm>
#include <array>

#include "common/json.h"
#include "common/text.h"

namespace varnok::services::http {
namespace {

constexpr std::string_view HIDDEN = "***";
constexpr std::array<std::string_view, 4> TOKEN_MEMBERS{"access", "refresh", "access_token", "refresh_token"};

void hide_jwts(std::string& text) {
    constexpr std::string_view START = "eyJ";  // {" in Base64
    constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.";
    // The search resumes at the replacement, which holds no START, so the loop moves on. For a
    // token that ends the text, the count computed from npos is merely too large, and replace()
    // stops at the end.
    for (auto at = text.find(START); at != std::string::npos; at = text.find(START, at))
        text.replace(at, text.find_first_not_of(ALPHABET, at) - at, HIDDEN);
}

/// As the text stands between the quotes of a JSON string.
std::string escaped(const std::string& text, bool ascii) {
    const std::string quoted = Json(text).dump(-1, ' ', ascii, Json::error_handler_t::replace);
    return quoted.substr(1, quoted.size() - 2);
}

std::string redact_text(std::string text, const std::vector<std::string>& secrets) {
    for (const std::string& secret : secrets)
        for (const std::string& form : {escaped(secret, true), escaped(secret, false), secret})
            text = replace_all(text, form, HIDDEN);
    hide_jwts(text);
    return text;
}

void redact_value(Json& value, const std::vector<std::string>& secrets) {
    if (value.is_string()) {
        value = redact_text(value.get<std::string>(), secrets);
    } else if (value.is_structured()) {
        for (auto& member : value.items()) {
            // Hidden by name, which also catches tokens that are neither known secrets nor JWTs.
            // In an array the key is the index and matches no name.
            if (std::ranges::count(TOKEN_MEMBERS, member.key()) != 0 && member.value().is_string())
                member.value() = HIDDEN;
            else
                redact_value(member.value(), secrets);
        }
    }
}

}  // namespace

std::string redact(std::string_view body, const std::vector<std::string>& secrets) {
    // The longest first, or one secret inside another would leave the rest of that one showing.
    std::vector<std::string> ordered = secrets;
    std::ranges::sort(ordered, std::greater{}, &std::string::size);

    std::optional<Json> value = parse_json(body);
    if (!value) return redact_text(std::string(body), ordered);
    redact_value(*value, ordered);
    return redact_text(dump_json(*value), ordered);  // For keys and numbers.
}

}  // namespace varnok::services::http
