/*
 * Pins down what the JSON reader accepts and how its lookups answer. Text that breaks the
 * structure gives no value at all, while bad characters inside a string are replaced and the rest
 * is read on. The lookups by key answer a wrong type just as they answer a missing field.
 */
#include "common/json.h"

#include <gtest/gtest.h>

namespace varnok {
namespace {

TEST(Json, RefusesMalformedAndDeeplyNestedText) {
    EXPECT_FALSE(parse_json(""));
    EXPECT_FALSE(parse_json("<html>"));
    // The brackets balance, so only the depth can be the reason to refuse. A parser that recursed
    // this far could exhaust the stack.
    EXPECT_FALSE(parse_json(std::string(100'000, '[') + std::string(100'000, ']')));
    EXPECT_TRUE(parse_json(R"(["\")" + std::string(100, '[') + R"("])")) << "brackets in a text do not nest";
}

TEST(Json, ReadsWhatAStringCannotHoldAsReplacementCharacters) {
    const std::string R = "\uFFFD";
    // A surrogate escape without its partner becomes one U+FFFD. Of three in a row, d800 d800
    // dc00, the first is alone and the other two pair up as U+10000. Raw bytes follow a similar
    // rule: the cut-off start of a valid sequence, e5 af, gives one mark, but ed a0 80 gives
    // three, since no valid sequence begins with ed a0.
    const std::pair<std::string, std::string> cases[] = {
        {R"("caf\u00e9 \u5bc6")", "café 密"},
        {R"("\ud83d\ude00")", "\U0001F600"},
        {R"("a\ud800b")", "a" + R + "b"},
        {R"("\uD800")", R},
        {R"("\ude00\ud83d")", R + R},
        {R"("\ud800\ud800\udc00")", R + "\U00010000"},
        {R"("\ud800\u0041")", R + "A"},
        {R"("\\ud800")", "\\ud800"},
        {R"("\\\ud800")", "\\" + R},
        {R"("\"\ud800\"")", "\"" + R + "\""},
        {"\"a\xff"
         "b\"",
         "a" + R + "b"},
        {"\"\xe5\xaf\"", R},
        {"\"\xed\xa0\x80\"", R + R + R},
        {"\"\xc0\xaf\xf4\x90\x80\x80\"", R + R + R + R + R + R},
        {"\"\xf0\x9f\x98\"", R},
        {"\"\xe5\xaf\x86\xe5\"", "密" + R},
    };
    for (const auto& [text, read] : cases) {
        // The field after the text shows that the string ended where it should, and that the
        // repair swallowed nothing behind it.
        const std::optional<Json> value = parse_json(R"({"key": )" + text + R"(, "next": [1]})");
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(text_field(*value, "key"), read) << text;
        EXPECT_EQ(field(*value, "next"), Json::array({1})) << text;
    }
    // Keys are repaired like values: one invalid byte and one lone surrogate make two marks.
    EXPECT_EQ(parse_json("{\"\xff\\ud800\": 1}")->begin().key(), R + R);
}

TEST(Json, InvalidBytesOutsideStringsAreStillNotJson) {
    for (const char* text : {"\xff[1]", "[1]\xff",
                             "[1,\xff"
                             "2]",
                             "{\"a\"\xff: 1}", "[\"\\ud800]"})
        EXPECT_FALSE(parse_json(text)) << text;
}

TEST(Json, FieldsOfTheWrongTypeAreMissing) {
    // The huge number is the largest unsigned 64-bit value. It must count as missing, not wrap
    // around to -1.
    const Json object = *parse_json(R"({"n": 3, "text": "3", "huge": 18446744073709551615})");
    EXPECT_EQ(int_field(object, "n"), 3);
    EXPECT_FALSE(int_field(object, "text"));
    EXPECT_FALSE(int_field(object, "huge"));
    EXPECT_FALSE(text_field(object, "n"));
    EXPECT_TRUE(field(Json::array({1}), "n").is_null());
}

}  // namespace
}  // namespace varnok
