/*
 * Checks the sizes, places, colours and stacking of the shapes that make up a progress bar. Each
 * test creates a bar, changes it through setters and reads the background and fill rectangles
 * back. Ratio and length are held to usable ranges.
 */
#include "lib/ui/progress_bar.h"

#include "stage_fixture.h"

namespace lib::ui {
namespace {

struct ProgressBarTest : testing::StageTest {};

TEST_F(ProgressBarTest, FillFollowsTheRatioAndShrinksItsCornersNearTheStart) {
    auto bar = ProgressBar::create(*stage, 0.5, 200, 20, 10);
    EXPECT_EQ(bar->aWidth(), 200);
    EXPECT_EQ(bar->aHeight(), 20);
    const auto* fill = bar->fillRect().get();
    // Half of the length 200, at the full thickness of 20.
    EXPECT_EQ(fill->width, 100);
    EXPECT_EQ(fill->height, 20);
    EXPECT_EQ(fill->cornerRadius, 10);

    bar->setRatio(0.02);  // 4 long: corners of 4, pulled in by 6 on both long sides
    fill = bar->fillRect().get();
    // The radius cannot exceed the fill's length of 4, and 20 - 2 x 6 leaves a height of 8.
    EXPECT_DOUBLE_EQ(fill->width, 4);
    EXPECT_DOUBLE_EQ(fill->cornerRadius, 4);
    EXPECT_DOUBLE_EQ(fill->y, 6);
    EXPECT_DOUBLE_EQ(fill->height, 8);

    bar->setRatio(0);
    EXPECT_EQ(bar->fillRect()->width, 0);
    bar->setRatio(1.5);
    EXPECT_EQ(bar->ratio(), 1);
    bar->setLength(0);
    // A length below 1 is raised to 1, and the background follows.
    EXPECT_EQ(bar->length(), 1);
    EXPECT_EQ(bar->backgroundRect()->width, 1);
}

TEST_F(ProgressBarTest, AVerticalBarGrowsFromTheBottom) {
    auto bar = ProgressBar::create(*stage, 0.25, 100, 10, 0, true);
    EXPECT_EQ(bar->aWidth(), 10);
    EXPECT_EQ(bar->aHeight(), 100);
    const auto& fill = *bar->fillRect();
    // A quarter of 100 is 25, and y runs downwards, so the fill starts at 100 - 25.
    EXPECT_DOUBLE_EQ(fill.y, 75);
    EXPECT_DOUBLE_EQ(fill.height, 25);
    EXPECT_DOUBLE_EQ(fill.width, 10);
}

TEST_F(ProgressBarTest, ColoursAndTheBackgroundPictureStackInOrder) {
    auto bar = ProgressBar::create(*stage, 0.5, 200, 20, 5);
    EXPECT_FLOAT_EQ(bar->fillRect()->fill.a, 180.0f / 255);
    EXPECT_FLOAT_EQ(bar->backgroundRect()->fill.r, 150.0f / 255);
    bar->setBgImage("pic/red.png");
    // Children are listed from the lowest to the topmost, so the fill must come last to cover the
    // picture.
    const auto& drawn = bar->group()->children();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0], bar->backgroundRect());
    EXPECT_EQ(drawn[1]->kind(), engine::Kind::Image);
    EXPECT_EQ(drawn[2], bar->fillRect());
    EXPECT_DOUBLE_EQ(drawn[1]->x, 100);  // centred on the bar

    bar->setColor(graphics::Color(0, 0, 255));
    // A colour given without one for the background removes that rectangle; the picture and the
    // fill remain.
    EXPECT_EQ(bar->backgroundRect(), nullptr);
    EXPECT_FLOAT_EQ(bar->fillRect()->fill.b, 1);
    EXPECT_EQ(bar->group()->children().size(), 2u);
}

}  // namespace
}  // namespace lib::ui
