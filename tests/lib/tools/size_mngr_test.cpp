/*
 * Checks the static helpers that work out the screen rectangle, scale a picture to fit a rectangle
 * and align it inside one. Each test gets its own 40 x 20 picture on a test stage, passes it with
 * a rectangle to a helper, then reads back scale, position or content bounds. A mode string the
 * helper does not know must leave the picture as it was and print an error.
 */
#include "lib/tools/size_mngr.h"

#include "lib/display/image.h"
#include "stage_fixture.h"

namespace lib::tools {
namespace {

struct SizeMngrTest : testing::StageTest {
    display::ImagePtr picture = display::Image::create(*stage, "pic/halves.png");  // 40 x 20
};

TEST_F(SizeMngrTest, ScreenAreaIsTheContentWhenTheShapesAgree) {
    const geometric::RectArea screen = SizeMngr::getScreenRectArea(*app);
    EXPECT_EQ(screen.left, 0);
    EXPECT_EQ(screen.top, 0);
    EXPECT_EQ(screen.width, 960);
    EXPECT_EQ(screen.height, 1280);
}

TEST_F(SizeMngrTest, FitModesWithAndWithoutTheRatio) {
    // The ratios are 200 / 40 = 5 across and 60 / 20 = 3 down. With the ratio kept, FIT_BOTH takes
    // the smaller, 3, so nothing sticks out.
    const geometric::RectArea area(0, 0, 200, 60);  // rx 5, ry 3
    const struct {
        bool keep;
        std::string_view mode;
        double xScale, yScale;
    } cases[] = {{true, SizeMngr::FIT_BOTH, 3, 3},   {true, SizeMngr::FIT_WIDTH, 5, 5},
                 {true, SizeMngr::FIT_HEIGHT, 3, 3}, {false, SizeMngr::FIT_BOTH, 5, 3},
                 {false, SizeMngr::FIT_WIDTH, 5, 2}, {false, SizeMngr::FIT_HEIGHT, 2, 3}};
    for (const auto& c : cases) {
        // Starting from 2 shows which axis a mode leaves alone: FIT_WIDTH without the ratio gives
        // 5 and 2. It also shows that the new scale replaces the old one instead of multiplying
        // it.
        picture->setXScale(2);
        picture->setYScale(2);
        SizeMngr::fitArea(area, *picture, c.keep, c.mode);
        EXPECT_EQ(picture->xScale(), c.xScale) << c.mode << c.keep;
        EXPECT_EQ(picture->yScale(), c.yScale) << c.mode << c.keep;
    }
}

TEST_F(SizeMngrTest, AlignLeftTopPutsTheCornerOnTheCorner) {
    const geometric::RectArea area(100, 200, 300, 300);
    SizeMngr::align(area, *picture, SizeMngr::H_ALIGN_LEFT, SizeMngr::V_ALIGN_TOP);
    const engine::Bounds b = picture->factoryObject()->contentBounds();
    EXPECT_DOUBLE_EQ(b.xMin, 100);
    EXPECT_DOUBLE_EQ(b.yMin, 200);
    SizeMngr::align(area, *picture, SizeMngr::H_ALIGN_RIGHT, SizeMngr::V_ALIGN_BOTTOM);
    // The position is the picture's centre, so half its size comes off the far corner: 400 - 20 =
    // 380 and 500 - 10 = 490.
    EXPECT_DOUBLE_EQ(picture->x(), 380);
    EXPECT_DOUBLE_EQ(picture->y(), 490);
    // Without modes the picture is centred: 100 + 150 and 200 + 150.
    SizeMngr::align(area, *picture);
    EXPECT_DOUBLE_EQ(picture->x(), 250);
    EXPECT_DOUBLE_EQ(picture->y(), 350);
}

TEST_F(SizeMngrTest, UnknownModesPrintAndChangeNothing) {
    engine::log::Capture capture;
    SizeMngr::fitArea({0, 0, 10, 10}, *picture, true, "fitAll");
    SizeMngr::align({0, 0, 10, 10}, *picture, "middle");
    EXPECT_EQ(picture->xScale(), 1);
    EXPECT_EQ(picture->x(), 0);
    EXPECT_EQ(
        capture.lines(),
        (std::vector<std::string>{
            "ERROR: Bad argument #4 to function 'fitArea' (expect: fitMode, got: fitAll) on [class SizeMngr "
            "(SizeMngr)] .",
            "ERROR: Bad argument #3 to function 'align' (expect: hAlign, got: middle) on [class SizeMngr (SizeMngr)] .",
        }));
}

}  // namespace
}  // namespace lib::tools
