// Level 3's match clock stands in the empty face of the bomb-time picture,
// both while the picture rests above it and after it has glided down.

#include <gtest/gtest.h>

#include "level3/level3_run.h"
#include "picture_pixels.h"

namespace game {
namespace {

using testing::Level3Run;

// Every pixel of the picture under both digits is clear, and the picture
// is solid beside them on their middle row: the digits sit inside a frame.
void expectDigitsInTheFace(Level3Run& run, const char* when) {
    const testing::PicturePixels pixels("Pic/Game3/bomb_time.png");
    const engine::Bounds picture = run.shown("img_bomb_time")->contentBounds();
    engine::Bounds digits = run.shown("img_tb_time1")->contentBounds();
    const engine::Bounds ones = run.shown("img_tb_time2")->contentBounds();
    digits = {std::min(digits.xMin, ones.xMin), std::min(digits.yMin, ones.yMin), std::max(digits.xMax, ones.xMax),
              std::max(digits.yMax, ones.yMax)};
    ASSERT_GE(digits.yMin, picture.yMin) << when;
    ASSERT_LE(digits.yMax, picture.yMax) << when;
    const engine::Bounds under = testing::inPicture(digits, picture);
    int solid = 0;
    for (int y = int(under.yMin); y <= int(under.yMax); ++y)
        for (int x = int(under.xMin); x <= int(under.xMax); ++x) solid += pixels.at(x, y).a > 0;
    EXPECT_EQ(solid, 0) << when << ": the picture covers the digits";
    const int row = int(under.centre().y);
    auto anySolid = [&](int from, int to) {
        for (int x = from; x < to; ++x)
            if (pixels.at(x, row).a == 255) return true;
        return false;
    };
    EXPECT_TRUE(anySolid(0, int(under.xMin))) << when << ": no frame left of the digits";
    EXPECT_TRUE(anySolid(int(under.xMax) + 1, pixels.width())) << when << ": no frame right of the digits";
}

TEST(Game3Clock, TheDigitsSitInTheBombFaceAtRestAndAfterItsGlide) {
    Level3Run run("Scene.Game3");
    run.skipIntro();
    expectDigitsInTheFace(run, "at rest");
    // Both bears answer right after two seconds each until the clock shows 10.
    while (run.clockShown() != "10") {
        const Side side = run.isShown("img_l_number_btn") ? Side::Left : Side::Right;
        ASSERT_TRUE(run.waitFor([&] { return run.isShown(sideTag(side, "number_btn")); }));
        run.wait(2000);
        if (run.clockShown() <= "10") break;
        ASSERT_TRUE(run.answer(side, true));
        ASSERT_TRUE(run.waitFor([&] { return run.isShown(sideTag(other(side), "number_btn")); }));
    }
    run.wait(1100);
    ASSERT_NEAR(run.shown("img_bomb_time")->y, 0.25 * H, 1e-6) << "glided down";
    expectDigitsInTheFace(run, "after the glide");
}

}  // namespace
}  // namespace game
