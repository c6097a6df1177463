#include "lib/tools/whole_number.h"

#include <gtest/gtest.h>

namespace lib {
namespace {

TEST(WholeNumberTest, CutsTowardsZeroAndKeepsToTheRange) {
    constexpr auto MAX = std::numeric_limits<std::int64_t>::max();
    constexpr auto MIN = std::numeric_limits<std::int64_t>::min();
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

}  // namespace
}  // namespace lib
