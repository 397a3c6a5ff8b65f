#include "common/json.h"

#include <gtest/gtest.h>

namespace varnok {
namespace {

TEST(Json, RefusesMalformedAndDeeplyNestedText) {
    EXPECT_FALSE(parse_json(""));
    EXPECT_FALSE(parse_json("<html>"));
    EXPECT_FALSE(parse_json(std::string(100'000, '[') + std::string(100'000, ']')));
    EXPECT_TRUE(parse_json(R"(["\")" + std::string(100, '[') + R"("])")) << "brackets in a text do not nest";
}

TEST(Json, FieldsOfTheWrongTypeAreMissing) {
    const Json object = *parse_json(R"({"n": 3, "text": "3", "huge": 18446744073709551615})");
    EXPECT_EQ(int_field(object, "n"), 3);
    EXPECT_FALSE(int_field(object, "text"));
    EXPECT_FALSE(int_field(object, "huge"));
    EXPECT_FALSE(text_field(object, "n"));
    EXPECT_TRUE(field(Json::array({1}), "n").is_null());
}

}  // namespace
}  // namespace varnok
