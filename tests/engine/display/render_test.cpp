#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "test_app.h"

namespace engine {
namespace {

// Reads one row of a PNG, each pixel as 0xRRGGBB.
std::vector<std::uint32_t> rowAt(const std::string& file, int y) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    EXPECT_NE(loaded, nullptr);
    if (!loaded) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<std::uint32_t> row;
    for (int x = 0; x < rgba->w; ++x) {
        const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        row.push_back((std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2]);
    }
    SDL_FreeSurface(rgba);
    return row;
}

std::uint32_t pixelAt(const std::string& file, int x, int y) { return rowAt(file, y).at(std::size_t(x)); }

TEST(RenderTest, MirroredAndTurnedPicturesLandOnTheRightSide) {
    auto app = testing::makeTestApp();
    Display& display = app->display();
    // halves.png is red on its left half and blue on its right.
    auto plain = display.newImage(nullptr, "pic/halves.png");
    plain->x = 100;
    plain->y = 100;
    plain->xScale = plain->yScale = 4;  // 160 x 80
    auto group = display.newGroup();
    group->x = 400;
    group->y = 100;
    group->xScale = -1;  // the mirror is the group's
    auto mirrored = display.newImage(group.get(), "pic/halves.png");
    mirrored->xScale = mirrored->yScale = 4;
    auto turned = display.newImage(nullptr, "pic/halves.png");
    turned->x = 700;
    turned->y = 300;
    turned->xScale = turned->yScale = 4;
    turned->rotation = 90;  // clockwise: the left (red) half ends up on top
    auto turnedMirror = display.newImage(nullptr, "pic/halves.png");
    turnedMirror->x = 700;
    turnedMirror->y = 700;
    turnedMirror->xScale = -4;  // mirrored first, red on the right, then turned: red at the bottom
    turnedMirror->yScale = 4;
    turnedMirror->rotation = 90;

    const auto file = (std::filesystem::path(FRUITBEARS_TEST_OUTPUT) / "render_test.png").string();
    ASSERT_TRUE(app->screenshot(file));
    EXPECT_EQ(pixelAt(file, 60, 100), 0xff0000u);
    EXPECT_EQ(pixelAt(file, 140, 100), 0x0000ffu);
    EXPECT_EQ(pixelAt(file, 360, 100), 0x0000ffu);
    EXPECT_EQ(pixelAt(file, 440, 100), 0xff0000u);
    EXPECT_EQ(pixelAt(file, 700, 260), 0xff0000u);
    EXPECT_EQ(pixelAt(file, 700, 340), 0x0000ffu);
    EXPECT_EQ(pixelAt(file, 700, 660), 0x0000ffu);
    EXPECT_EQ(pixelAt(file, 700, 740), 0xff0000u);
    EXPECT_EQ(pixelAt(file, 900, 1200), 0x000000u);  // nothing drawn there
}

// A picture turned at an angle is filtered along its edges, as a graphics
// card draws it, not cut into steps of whole pixels, where the window asks
// for filtered pictures.
TEST(RenderTest, ATurnedPictureHasSmoothEdges) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    struct ResetHint {
        ~ResetHint() { SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY); }
    } resetHint;
    auto app = testing::makeTestApp();
    // Red, ringed by one transparent pixel: drawn filtered, its outline blends.
    auto red = app->display().newImage(nullptr, "pic/red_dot.png");
    red->x = 480;
    red->y = 640;
    red->xScale = red->yScale = 30;  // 300 x 300
    red->rotation = 30;
    const auto file = (std::filesystem::path(FRUITBEARS_TEST_OUTPUT) / "render_turned_test.png").string();
    ASSERT_TRUE(app->screenshot(file));
    // Along a row through the middle: black, red, black, with blended
    // pixels where each edge crosses it.
    const std::vector<std::uint32_t> row = rowAt(file, 640);
    ASSERT_EQ(row.size(), 960u);
    int blendedLeft = 0, blendedRight = 0;
    for (int x = 200; x < 760; ++x) {
        const std::uint32_t red = row[std::size_t(x)] >> 16;
        if (red > 0 && red < 255) ++(x < 480 ? blendedLeft : blendedRight);
    }
    EXPECT_EQ(row[480], 0xff0000u);
    EXPECT_GT(blendedLeft, 0);
    EXPECT_GT(blendedRight, 0);
}

TEST(RenderTest, AClippedGroupShowsAndTakesTouchesOnlyInsideItsBox) {
    auto app = testing::makeTestApp();
    Display& display = app->display();
    auto outer = display.newGroup();
    outer->x = 100;
    outer->y = 100;
    outer->clip = Bounds{0, 0, 200, 200};
    auto inner = display.newGroup(outer.get());
    inner->clip = Bounds{100, 100, 400, 400};  // nested: only the overlap 100..200 stays
    auto red = display.newRect(inner.get(), 400, 400);
    red->fill = {1, 0, 0, 1};
    red->x = red->y = 200;
    int touched = 0;
    red->setTouchHandler([&](const TouchEvent&) { return ++touched, true; });
    auto below = display.newRect(nullptr, 40, 40);  // drawn after the groups: clipping ended
    below->fill = {0, 0, 1, 1};
    below->x = below->y = 600;

    const auto file = (std::filesystem::path(FRUITBEARS_TEST_OUTPUT) / "render_clip_test.png").string();
    ASSERT_TRUE(app->screenshot(file));
    EXPECT_EQ(pixelAt(file, 250, 250), 0xff0000u);
    EXPECT_EQ(pixelAt(file, 150, 150), 0x000000u);  // cut by the inner box
    EXPECT_EQ(pixelAt(file, 350, 350), 0x000000u);  // cut by the outer box
    EXPECT_EQ(pixelAt(file, 600, 600), 0x0000ffu);

    app->touch(TouchPhase::Began, 1, {350, 350});
    app->touch(TouchPhase::Ended, 1, {350, 350});
    EXPECT_EQ(touched, 0);
    app->touch(TouchPhase::Began, 1, {250, 250});
    EXPECT_EQ(touched, 1);
}

}  // namespace
}  // namespace engine
