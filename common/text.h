#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Small operations on UTF-8 text.
namespace varnok {

/// Without the white space at both ends, Unicode's included (input methods produce U+3000).
std::string trim(std::string_view text);

/// Without any trailing `c`.
std::string trim_end(std::string_view text, char c);

/// Only ASCII letters change.
std::string to_lower(std::string_view text);

constexpr bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

/// The pieces between separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);

/// The number of characters, and the first `count` of them.
std::size_t utf8_length(std::string_view text);
std::string utf8_prefix(std::string_view text, std::size_t count);

/// The first `most` characters, and if there were more, "…" after them and not after white space.
std::string shortened(std::string_view text, std::size_t most);

/// Without the bytes that belong to no well-formed character.
std::string drop_invalid_utf8(std::string_view bytes);

/// The most that is shown of one outside text (a name, an address, a server message). Such a text is read
/// in a line or a few, and no box shows a thousand characters of one; yet the sentence around it, with a
/// few more such texts, stays well within what a label lays out, so that nothing after it is lost.
constexpr std::size_t MOST_SHOWN_OUTSIDE = 1000;

/// Outside text as a run of its own, between U+2068 and U+2069, so that no direction mark in it can
/// reorder the text that stands beside it. The isolates it opens are closed and the ends it lacks dropped,
/// so that it cannot end its own run early. Only its first `MOST_SHOWN_OUTSIDE` characters are read, and
/// a longer text ends in "…" inside its run.
std::string isolate(std::string_view text);

/// Escapes every byte but letters, digits, "-._~" and those in `safe`.
std::string percent_encode(std::string_view text, std::string_view safe = {});

/// A malformed escape stays as it is.
std::string percent_decode(std::string_view text);

/// The pairs of a query string or form body, in order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// application/x-www-form-urlencoded: a blank travels as "+".
std::string form_encode(const FormFields& fields);
FormFields form_decode(std::string_view query);

}  // namespace varnok
