/*
 * Checks that encoding writes the URL alphabet with padding, and that decoding reads it back, with
 * or without the padding, and refuses malformed text.
 */
#include "common/base64.h"

#include <gmock/gmock.h>

namespace varnok {
namespace {

TEST(Base64, MatchesThePublishedVectorsAndRefusesOtherText) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "-_8="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64url_encode(bytes), text);
        EXPECT_EQ(base64url_decode(text), bytes);
    }
    EXPECT_EQ(base64url_decode("Zg"), "f");
    // Refused in turn: six bits without a full byte, a foreign character, padding in the middle,
    // and the + and / of the standard alphabet.
    for (const char* text : {"Z", "Zm9v!", "Z=g=", "+/8="}) EXPECT_FALSE(base64url_decode(text)) << text;
}

}  // namespace
}  // namespace varnok
