/*
 * Checks Color's conversions to and from hex, tables, percentages and text, and its scaling by
 * ratio and offset. Channels are whole numbers, so fractions are cut off, not rounded, and results
 * above 255 are capped.
 */
#include "lib/graphics/color.h"

#include <gtest/gtest.h>

namespace lib::graphics {
namespace {

TEST(ColorTest, HexRoundTripInEitherCase) {
    const Color upper = Color::fromHex("FF8000");
    EXPECT_EQ(upper, Color(255, 128, 0, 255));
    EXPECT_EQ(Color::fromHex("ff8000"), upper);
    EXPECT_EQ(Color::toHex(upper), "ff8000");
    EXPECT_EQ(Color::toHex(Color(1, 2, 171, 0)), "0102ab");
    EXPECT_EQ(Color::fromHex("zz80"), Color(0, 128, 0, 255));  // bad and missing digits count as 0
}

TEST(ColorTest, RatiosOffsetsAndPercentages) {
    const Color c(100, 200, 50, 255);
    // 200 * 1.5 = 300 is capped at 255 and 50 * 0.333 = 16.65 becomes 16. Alpha has no ratio here
    // and is unchanged.
    EXPECT_EQ(c.getByRatio(1.5, 1.5, 0.333), Color(150, 255, 16, 255));
    EXPECT_EQ(c.getByOffset(-150, 100, 0, 10), Color(-50, 255, 50, 255));
    EXPECT_EQ(c.getPercent(), (nlohmann::json{{"r", 39}, {"g", 78}, {"b", 19}, {"a", 100}}));
    Color p(0, 0, 0, 0);
    // 50 percent of 255 is 127.5, cut to 127; the omitted alpha counts as 100 percent.
    p.setPercent(100, 50, 20);
    EXPECT_EQ(p, Color(255, 127, 51, 255));
}

TEST(ColorTest, TablesTextAndDefaults) {
    EXPECT_EQ(Color(), Color(255, 255, 255, 255));
    const Color c(1, 2, 3, 4);
    EXPECT_EQ(Color::fromTable(c.toTable()), c);
    EXPECT_EQ(Color::fromTable({{"r", 9}}), Color(9, 255, 255, 255));
    EXPECT_EQ(c.clone(), c);
    EXPECT_EQ(Color(255, 128, 0, 255).toString(), "Color(r=255 g=128 b=0 a=255)");
}

}  // namespace
}  // namespace lib::graphics
