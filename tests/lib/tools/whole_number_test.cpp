/*
 * Checks two conversions to a 64-bit whole number, each from a table of inputs and expected
 * results. The first takes a double and answers for every row, cutting or limiting where needed;
 * the second takes a JSON value and answers only when nothing is lost.
 */
#include "lib/tools/whole_number.h"

#include <gtest/gtest.h>

namespace lib {
namespace {

TEST(WholeNumberTest, CutsTowardsZeroAndKeepsToTheRange) {
    constexpr auto MAX = std::numeric_limits<std::int64_t>::max();
    constexpr auto MIN = std::numeric_limits<std::int64_t>::min();
    // 1e19 lies above the largest 64-bit value, about 9.22e18, so it is held to MAX, as infinity
    // is. NaN becomes 0.
    const struct {
        double value;
        std::int64_t expected;
    } cases[] = {
        {12.9, 12},
        {-12.9, -12},
        {0, 0},
        {std::nan(""), 0},
        {1e19, MAX},
        {1e300, MAX},
        {-1e300, MIN},
        {std::numeric_limits<double>::infinity(), MAX},
        {-std::numeric_limits<double>::infinity(), MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(toWholeNumber(c.value), c.expected) << c.value;
}

// The accepted range ends at 2^53 = 9007199254740992 on both sides, since a double cannot hold
// 2^53 + 1. 17.0 counts as whole, but the string "17" does not count as a number.
TEST(WholeNumberTest, ExactWholeNumbersAreThoseAJsonReaderKeeps) {
    const struct {
        nlohmann::json value;
        std::optional<std::int64_t> expected;
    } cases[] = {
        {17, 17},
        {17.0, 17},
        {-1, -1},
        {9007199254740992LL, 9007199254740992LL},
        {-9007199254740992LL, -9007199254740992LL},
        {9007199254740993LL, std::nullopt},
        {9223372036854775807LL, std::nullopt},
        {18446744073709551615ULL, std::nullopt},
        {1e300, std::nullopt},
        {2.5, std::nullopt},
        {std::nan(""), std::nullopt},
        {"17", std::nullopt},
        {nullptr, std::nullopt},
    };
    // NaN is dumped as null, so in a failure message its row looks like the nullptr row.
    for (const auto& c : cases) EXPECT_EQ(exactWholeNumber(c.value), c.expected) << c.value.dump();
}

}  // namespace
}  // namespace lib
