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

TEST(Text, FormEncodingKeepsEveryCharacter) {
    const FormFields fields{{"a b", "1+1=2&#%"}, {"名", ""}};
    EXPECT_EQ(form_encode(fields), "a+b=1%2B1%3D2%26%23%25&%E5%90%8D=");
    EXPECT_EQ(form_decode(form_encode(fields)), fields);
    EXPECT_EQ(percent_decode("%41%zz%4"), "A%zz%4");
}

}  // namespace
}  // namespace varnok
