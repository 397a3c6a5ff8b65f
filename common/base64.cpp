/*
 * Converts between bytes and URL-safe Base64 by shifting input through a small bit buffer, eight
 * bits on one side and six on the other.
 */
#include "common/base64.h"

namespace varnok {
namespace {

constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

}  // namespace

std::string base64url_encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int pending = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (pending += 8; pending >= 6; pending -= 6) text += DIGITS[bits >> (pending - 6) & 63];
    }
    // Zero bits fill up the last digit: the byte 0x4D gives "T", then its two left-over bits give
    // "Q", and padding makes "TQ==".
    if (pending > 0) text += DIGITS[bits << (6 - pending) & 63];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::optional<std::string> base64url_decode(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int pending = 0;
    // For text of nothing but "=", npos + 1 wraps to 0 and the result is empty.
    for (const char digit : text.substr(0, text.find_last_not_of('=') + 1)) {
        const std::size_t value = DIGITS.find(digit);
        if (value == DIGITS.npos) return std::nullopt;
        bits = bits << 6 | static_cast<unsigned>(value);
        if ((pending += 6) >= 8) bytes += static_cast<char>(bits >> (pending -= 8));
    }
    // Six bits are left over only when a single digit follows the last full group of four, which
    // cannot make a byte.
    if (pending == 6) return std::nullopt;
    return bytes;
}

}  // namespace varnok
