#include "common/json.h"

#include <limits>

namespace varnok {
namespace {

constexpr int MAX_DEPTH = 64;

bool nests_too_deep(std::string_view text) {
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            in_string = !in_string;
        } else if (in_string) {
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_DEPTH) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

constexpr std::string_view REPLACEMENT = "\uFFFD";
constexpr std::string_view ESCAPED_REPLACEMENT = "\\uFFFD";

/// How many bytes at the front of `bytes` form one well-formed character, and whether they do. A malformed
/// run is as long as the longest beginning of a character in it, and at least one byte, so that each
/// becomes one replacement character.
std::pair<std::size_t, bool> next_character(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {1, true};
    const std::size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                               : lead >= 0xe0 && lead <= 0xef ? 3
                               : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                              : 0;
    if (length == 0) return {1, false};
    // The second byte's range rules out overlong forms, surrogates and code points beyond U+10FFFF.
    const unsigned char low = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
    std::size_t i = 1;
    for (; i < length && i < bytes.size(); ++i) {
        const unsigned char next = byte(i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xbf)) break;
    }
    return {i, i == length};
}

/// The code unit of the escape "\\uXXXX" at the front of `text`, if it is one.
std::optional<unsigned> unicode_escape(std::string_view text) {
    if (text.size() < 6 || !text.starts_with("\\u")) return std::nullopt;
    unsigned unit = 0;
    for (const char c : text.substr(2, 4)) {
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) return std::nullopt;
        unit = unit << 4 | static_cast<unsigned>(digit);
    }
    return unit;
}

bool is_high_surrogate(std::optional<unsigned> unit) {
    return unit && *unit >= 0xd800 && *unit <= 0xdbff;
}
bool is_low_surrogate(std::optional<unsigned> unit) {
    return unit && *unit >= 0xdc00 && *unit <= 0xdfff;
}

/// The text with U+FFFD in place of what no string in it can hold: malformed UTF-8 and escapes of lone
/// surrogates. Outside strings nothing changes, so text that is not JSON stays so. Nothing if all is well.
std::optional<std::string> mend_strings(std::string_view text) {
    std::string mended;
    std::size_t copied = 0;  // How much of `text` `mended` stands for.
    const auto replace = [&](std::size_t at, std::size_t length, std::string_view by) {
        mended.append(text.substr(copied, at - copied)).append(by);
        copied = at + length;
    };
    bool in_string = false;
    for (std::size_t i = 0; i < text.size();) {
        if (!in_string) {
            i = text.find('"', i);
            if (i == text.npos) break;
            in_string = true;
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        const auto c = static_cast<unsigned char>(rest.front());
        if (c == '"') {
            in_string = false;
            ++i;
        } else if (c == '\\') {
            const std::optional<unsigned> unit = unicode_escape(rest);
            const bool paired = is_high_surrogate(unit) && is_low_surrogate(unicode_escape(rest.substr(6)));
            if (!paired && (is_high_surrogate(unit) || is_low_surrogate(unit)))
                replace(i, 6, ESCAPED_REPLACEMENT);
            i += paired ? 12 : unit ? 6 : std::min<std::size_t>(2, rest.size());
        } else if (c < 0x80) {
            ++i;
        } else {
            const auto [length, valid] = next_character(rest);
            if (!valid) replace(i, length, REPLACEMENT);
            i += length;
        }
    }
    if (mended.empty()) return std::nullopt;
    return mended.append(text.substr(copied));
}

std::optional<Json> read(std::string_view text) {
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

}  // namespace

std::optional<Json> parse_json(std::string_view text) {
    if (nests_too_deep(text)) return std::nullopt;
    if (std::optional<Json> value = read(text)) return value;
    // The parser refuses what mending would change, so good text is read once.
    const std::optional<std::string> mended = mend_strings(text);
    return mended ? read(*mended) : std::nullopt;
}

std::string dump_json(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& field(const Json& object, std::string_view key) {
    static const Json null;
    const auto member = object.find(key);
    return member == object.end() ? null : *member;
}

std::optional<std::string> text_field(const Json& object, std::string_view key) {
    const Json& value = field(object, key);
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<std::int64_t> int_field(const Json& object, std::string_view key) {
    constexpr std::uint64_t LARGEST = std::numeric_limits<std::int64_t>::max();
    const Json& value = field(object, key);
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > LARGEST) return std::nullopt;
    return value.is_number_integer() ? std::optional(value.get<std::int64_t>()) : std::nullopt;
}

std::optional<double> number_field(const Json& object, std::string_view key) {
    const Json& value = field(object, key);
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

std::optional<bool> bool_field(const Json& object, std::string_view key) {
    const Json& value = field(object, key);
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

bool is_truthy(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    if (value.is_string()) return !value.get_ref<const std::string&>().empty();
    return !value.empty();
}

std::string to_text(const Json& value) {
    if (value.is_null()) return {};
    return value.is_string() ? value.get<std::string>() : dump_json(value);
}

}  // namespace varnok
