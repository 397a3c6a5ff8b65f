/*
 * Fixes the handling of text that comes from players and servers. Lengths and cuts count
 * characters, not bytes. Outside text is wrapped in directional isolates, so that its own marks
 * cannot affect what is shown beside it, and a cut must leave those marks balanced. Form encoding
 * must survive a round trip.
 */
#include "common/text.h"

#include <gtest/gtest.h>

#include <tuple>

namespace varnok {
namespace {

TEST(Text, TrimsUnicodeWhiteSpaceAndCountsCharacters) {
    EXPECT_EQ(trim(" \u3000\t小 明\n\u00a0"), "小 明");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(utf8_length("a小明"), 3u);
    EXPECT_EQ(utf8_prefix("a小明", 2), "a小");
    EXPECT_EQ(utf8_prefix("a小明", 9), "a小明");
}

TEST(Text, IsolatesOutsideTextAsOneBalancedRun) {
    // U+2068 and U+2069 enclose the text. A closing mark that closes nothing is dropped, and an
    // isolate left open is closed: two opened and one closed inside give one more closing mark,
    // then the outer one.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "\u2068\u2069"},
        {"Nick", "\u2068Nick\u2069"},
        {"\u202eNick", "\u2068\u202eNick\u2069"},
        {"a\u2069\u202eb", "\u2068a\u202eb\u2069"},
        {"\u2067a\u2066b\u2069", "\u2068\u2067a\u2066b\u2069\u2069\u2069"},
    };
    for (const auto& [text, isolated] : cases) EXPECT_EQ(isolate(text), isolated) << text;
}

TEST(Text, ShortensToACountOfCharacters) {
    // The count is of characters kept, and the ellipsis comes on top of it. White space before the
    // cut goes too: five characters of the sixth text leave "ab" and three blanks, so "ab…"
    // remains.
    const std::tuple<std::string_view, std::size_t, std::string_view> cases[] = {
        {"", 0, ""},
        {"abc", 3, "abc"},
        {"abcd", 3, "abc…"},
        {"x", 0, "…"},
        {"a小明b", 3, "a小明…"},
        {"ab \u3000\tcd", 5, "ab…"},
        {"a 小 明", 3, "a 小…"},
    };
    for (const auto& [text, most, shortened_text] : cases)
        EXPECT_EQ(shortened(text, most), shortened_text) << text << " " << most;
}

TEST(Text, AnIsolatedNameIsCutInsideItsOwnBalancedRun) {
    // The cut falls inside an isolate that the name opens, and before the one that would close it.
    const std::string name = "\u2067" + std::string(2 * MOST_SHOWN_OUTSIDE, 'W') + "\u2069 tail";
    const std::string isolated = isolate(name);
    // The opening mark counts as a character, which leaves room for one W less. After the ellipsis
    // both runs are closed, the name's own and the outer one.
    EXPECT_EQ(isolated, "\u2068\u2067" + std::string(MOST_SHOWN_OUTSIDE - 1, 'W') + "…\u2069\u2069");

    // One mark, MOST_SHOWN_OUTSIDE - 2 letters and one mark are exactly the limit, so nothing is
    // cut.
    const std::string whole = "\u2067" + std::string(MOST_SHOWN_OUTSIDE - 2, 'W') + "\u2069";
    EXPECT_EQ(isolate(whole), "\u2068" + whole + "\u2069");
}

TEST(Text, FormEncodingKeepsEveryCharacter) {
    const FormFields fields{{"a b", "1+1=2&#%"}, {"名", ""}};
    EXPECT_EQ(form_encode(fields), "a+b=1%2B1%3D2%26%23%25&%E5%90%8D=");
    EXPECT_EQ(form_decode(form_encode(fields)), fields);
    // A percent sign without two hexadecimal digits after it stays as it is.
    EXPECT_EQ(percent_decode("%41%zz%4"), "A%zz%4");
}

}  // namespace
}  // namespace varnok
