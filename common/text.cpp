/*
 * Works on text as UTF-8 bytes: trimming, splitting, counting and cutting by character, making
 * text fit for display, and encoding it for URLs and forms. The form functions build on the
 * percent functions and `replace_all`, and their steps must run in opposite orders for a round
 * trip. Nothing here keeps state between calls.
 */
#include "common/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>

namespace varnok {
namespace {

// Strings rather than chars, because the entries from U+0085 on take two or three bytes each.
constexpr std::string_view WHITE_SPACE[] = {
    " ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085", "\u00a0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200a", "\u2028", "\u2029", "\u202f", "\u205f", "\u3000"};

// Continuation bytes have the form 10xxxxxx; any other byte counts as a start, even one that is
// invalid in UTF-8.
bool starts_character(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

/// The length of the well-formed character that `bytes` begins with, or 0.
std::size_t character_length(std::string_view bytes) {
    constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(bytes.front());
    // The leading one bits of the first byte give the length: 0xE2 is 11100010, so 3. Exactly one
    // marks a continuation byte, which cannot begin a character.
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return 1;
    if (length == 1 || length > 4 || length > bytes.size()) return 0;

    // Keeps the payload bits of the first byte. For E2 82 AC that is 2, and the loop makes it 0x82
    // and then 0x20AC.
    char32_t code = lead & (0x7f >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if (starts_character(byte)) return 0;
        code = code << 6 | (byte & 0x3f);
    }
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    // The minimum for each length rejects overlong forms: C0 80 decodes to 0, below the 0x80 that
    // two bytes require.
    return code >= SMALLEST[length] && code <= 0x10ffff && !surrogate ? length : 0;
}

enum class End { START, FINISH };

/// Without the white space at one end of `text`.
std::string_view without_white_space(std::string_view text, End end) {
    // Repeats until a whole pass removes nothing, since one pass tries each kind once: a leading
    // space, tab, space needs a second pass for the last space.
    for (std::size_t before = 0; before != text.size();) {
        before = text.size();
        for (const std::string_view space : WHITE_SPACE) {
            if (end == End::START && text.starts_with(space)) text.remove_prefix(space.size());
            if (end == End::FINISH && text.ends_with(space)) text.remove_suffix(space.size());
        }
    }
    return text;
}

bool is_unreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string form_escape(std::string_view text) {
    // Spaces are spared first and become "+" afterwards, when a real plus is already "%2B": "a
    // b+c" gives "a+b%2Bc".
    return replace_all(percent_encode(text, " "), " ", "+");
}

std::string form_unescape(std::string_view text) {
    // The plus signs must go first, or a plus decoded from "%2B" would turn into a space.
    return percent_decode(replace_all(text, "+", " "));
}

}  // namespace

std::string trim(std::string_view text) {
    return std::string(without_white_space(without_white_space(text, End::START), End::FINISH));
}

std::string trim_end(std::string_view text, char c) {
    return std::string(text.substr(0, text.find_last_not_of(c) + 1));
}

// Changes ASCII letters only, so the bytes of longer characters stay intact.
std::string to_lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    return lower;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever, so it leaves the text unchanged. The search resumes
    // behind each match and never looks at inserted text.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;
         text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // There is one piece more than there are separators: empty text gives one empty piece, "a,,b"
    // gives three.
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1))
        pieces.emplace_back(text.substr(0, at));
    pieces.emplace_back(text);
    return pieces;
}

std::size_t utf8_length(std::string_view text) {
    return std::ranges::count_if(text, starts_character);
}

std::string utf8_prefix(std::string_view text, std::size_t count) {
    const auto end =
        std::ranges::find_if(text, [&](char byte) { return starts_character(byte) && count-- == 0; });
    return {text.begin(), end};
}

std::string shortened(std::string_view text, std::size_t most) {
    const std::string prefix = utf8_prefix(text, most);
    if (prefix.size() == text.size()) return prefix;
    // The ellipsis comes on top of `most`, and white space before it goes: "one two" cut to 4
    // gives "one…".
    return std::string(without_white_space(prefix, End::FINISH)) + "\u2026";
}

// Wraps the text in a directional isolate, so that right-to-left content cannot reorder what
// surrounds it. Isolates inside the text are balanced on the way.
std::string isolate(std::string_view whole) {
    constexpr std::string_view OPENERS[] = {"\u2066", "\u2067", "\u2068"};
    constexpr std::string_view FIRST_STRONG_ISOLATE = "\u2068";
    constexpr std::string_view POP_ISOLATE = "\u2069";

    // Shortening comes first, because a later cut could take off closing marks.
    const std::string shown = shortened(whole, MOST_SHOWN_OUTSIDE);
    std::string_view text = shown;
    std::string run(FIRST_STRONG_ISOLATE);
    int open = 0;
    while (!text.empty()) {
        if (text.starts_with(POP_ISOLATE)) {
            // With nothing open inside the text, this mark would end the outer isolate too early,
            // so it is dropped.
            if (open > 0) {
                --open;
                run += POP_ISOLATE;
            }
            text.remove_prefix(POP_ISOLATE.size());
            continue;
        }
        if (std::ranges::any_of(OPENERS, [&](std::string_view opener) { return text.starts_with(opener); }))
            ++open;
        run += text.front();
        text.remove_prefix(1);
    }
    // Runs `open` + 1 times: once for each isolate left open in the text and once for the outer
    // one.
    for (; open >= 0; --open) run += POP_ISOLATE;
    return run;
}

std::string drop_invalid_utf8(std::string_view bytes) {
    std::string text;
    while (!bytes.empty()) {
        const std::size_t length = character_length(bytes);
        text += bytes.substr(0, length);
        // A malformed start has length 0, adds nothing and costs one byte, so reading resumes
        // right behind it: "a", C3, "b" gives "ab".
        bytes.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return text;
}

// Works byte by byte, so "é" becomes "%C3%A9". Characters in `safe` stay as they are.
std::string percent_encode(std::string_view text, std::string_view safe) {
    std::string encoded;
    for (const char c : text) {
        if (is_unreserved(c) || safe.find(c) != safe.npos)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string percent_decode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both hex digits must parse; otherwise the percent sign is kept as plain text, as in
        // "100%" or "%4G".
        const bool escape =
            text.size() >= 3 && text.front() == '%' &&
            std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += escape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(escape ? 3 : 1);
    }
    return decoded;
}

std::string form_encode(const FormFields& fields) {
    std::string query;
    for (const auto& [name, value] : fields) {
        // Each pair adds at least "=", so the query is empty only before the first one.
        if (!query.empty()) query += '&';
        query += form_escape(name) + '=' + form_escape(value);
    }
    return query;
}

FormFields form_decode(std::string_view query) {
    FormFields fields;
    for (const std::string& pair : split(query, '&')) {
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        // Splits at the first "=" only, so "k=a=b" has the value "a=b"; a name without "=" gets an
        // empty value. Repeated names are kept in order.
        fields.emplace_back(form_unescape(pair.substr(0, equals)),
                            equals == pair.npos ? "" : form_unescape(pair.substr(equals + 1)));
    }
    return fields;
}

}  // namespace varnok
