#include "lib/tools/outside_json.h"

#include <gtest/gtest.h>

namespace lib {
namespace {

std::string nested(int depth) { return std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']'); }

TEST(OutsideJsonTest, DepthCountsBracketsOutsideStrings) {
    const struct {
        const char* text;
        int depth;
    } cases[] = {
        {"17", 0},
        {R"({"a":[1,{"b":2}]})", 3},
        {R"(["[[[[", "\"[[[["])", 1},  // brackets inside strings, an escaped quote
        {"]]][", 1},                   // stray closers never go below zero
        {"[[[", 3},
    };
    for (const auto& c : cases) EXPECT_EQ(jsonNestingDepth(c.text), c.depth) << c.text;
}

TEST(OutsideJsonTest, ValuesDeeperThanTheLimitAreRefusedBeforeTheyAreBuilt) {
    EXPECT_EQ(parseOutsideJson(nested(MAX_JSON_DEPTH)).value_or(nullptr).dump().size(),
              std::size_t(2 * MAX_JSON_DEPTH));
    EXPECT_EQ(parseOutsideJson(nested(MAX_JSON_DEPTH + 1)), std::nullopt);
    // The shape that used to crash the game: two million brackets in an answer.
    EXPECT_EQ(parseOutsideJson(R"({"error":"","q":)" + nested(1'000'000) + "}"), std::nullopt);
    EXPECT_EQ(parseOutsideJson("{not json"), std::nullopt);
    EXPECT_EQ(parseOutsideJson(R"({"q": 17})"), (nlohmann::json{{"q", 17}}));
}

}  // namespace
}  // namespace lib
