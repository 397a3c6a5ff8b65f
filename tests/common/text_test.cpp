#include "common/text.h"

#include <gtest/gtest.h>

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
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "\u2068\u2069"},
        {"Nick", "\u2068Nick\u2069"},
        {"\u202eNick", "\u2068\u202eNick\u2069"},
        {"a\u2069\u202eb", "\u2068a\u202eb\u2069"},
        {"\u2067a\u2066b\u2069", "\u2068\u2067a\u2066b\u2069\u2069\u2069"},
    };
    for (const auto& [text, isolated] : cases) EXPECT_EQ(isolate(text), isolated) << text;
}

TEST(Text, FormEncodingKeepsEveryCharacter) {
    const FormFields fields{{"a b", "1+1=2&#%"}, {"名", ""}};
    EXPECT_EQ(form_encode(fields), "a+b=1%2B1%3D2%26%23%25&%E5%90%8D=");
    EXPECT_EQ(form_decode(form_encode(fields)), fields);
    EXPECT_EQ(percent_decode("%41%zz%4"), "A%zz%4");
}

}  // namespace
}  // namespace varnok
