/*
 * Checks that drawing only the changed boxes over the previous frame gives the same pixels as
 * drawing the whole next frame. Each case draws a full frame, changes the pictures, asks the new
 * draw list what differs from the old one, and draws just those boxes. The result is copied out
 * and compared with a full draw of the same list.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "engine/backend/headless_backend.h"
#include "engine/backend/sdl_common.h"
#include "engine/display/display.h"

namespace engine {
namespace {

// SDL may queue drawing commands, so they are flushed before the surface is read. Rows are copied
// one by one because the pitch can be larger than width * 4.
std::vector<Uint32> pixelsOf(SDL_Renderer* renderer, const SDL_Surface& surface) {
    SDL_RenderFlush(renderer);
    std::vector<Uint32> out(std::size_t(surface.w) * std::size_t(surface.h));
    for (int y = 0; y < surface.h; ++y)
        std::memcpy(&out[std::size_t(y) * std::size_t(surface.w)],
                    static_cast<const Uint8*>(surface.pixels) + y * surface.pitch, std::size_t(surface.w) * 4);
    return out;
}

// Where the window keeps the last frame, the next one drawn only inside
// the boxes that changed shows the same pixels as the whole of it drawn
// afresh: the pictures' old places painted over, the margins kept.
TEST(PartialRedrawTest, DrawingOnlyWhatChangedShowsTheWholeNextFrame) {
    HeadlessBackend backend({160, 40}, FRUITBEARS_TEST_DATA);
    SdlTextures& textures = backend.sdlTextures();
    SdlCanvas canvas(backend.renderer(), textures);
    Display display(textures, {140, 20});
    auto overlay = Group::create();
    auto halves = display.newImage(nullptr, "pic/halves.png");
    halves->x = 20;
    halves->y = 10;
    auto button = display.newImage(nullptr, "pic/button.png");
    button->x = 12;
    button->y = 12;
    button->alpha = 0.8;
    button->xScale = button->yScale = 0.25;
    auto farButton = display.newImage(nullptr, "pic/button.png");
    farButton->x = 120;
    farButton->y = 8;
    farButton->xScale = farButton->yScale = 0.5;
    const Color margin{0.2f, 0.4f, 0.6f, 1};
    // The 140 x 20 content in the middle of the 160 x 40 target.
    const auto frame = [&] {
        DrawList list;
        list.record(display, *overlay, Affine::make(10, 10, 0, 1, 1), {10, 10, 150, 30}, DrawMode::Fast);
        return list;
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        std::size_t boxes;
    };
    // The changes add up: the second case starts with the button already turned by 30 degrees, and
    // the third with farButton turned by 45.
    const Case cases[] = {
        {"one picture moved and turned", [&] { button->x = 19.5, button->rotation = 30; }, 1},
        {"two far apart", [&] { button->x = 14, farButton->rotation = 45; }, 2},
        {"one half off the content", [&] { farButton->x = 145; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DrawList before = frame();
        sdl::drawFrame(backend.renderer(), canvas, before, {margin, margin});
        c.change();
        const DrawList after = frame();
        const std::vector<Bounds> regions = after.changedSince(before);
        ASSERT_EQ(regions.size(), c.boxes);
        double area = 0;
        for (const Bounds& r : regions) area += (r.xMax - r.xMin) * (r.yMax - r.yMin);
        // The boxes must cover less than half the content, 1400 of 2800 pixels; otherwise a redraw
        // of nearly everything would pass too.
        EXPECT_LT(area, 140.0 * 20 / 2);
        // Relies on the target still holding the frame of `before`, as pixels outside the regions
        // are not drawn again.
        sdl::drawFrame(backend.renderer(), canvas, after, {margin, margin}, regions);
        const std::vector<Uint32> partly = pixelsOf(backend.renderer(), backend.picture());
        sdl::drawFrame(backend.renderer(), canvas, after, {margin, margin});
        EXPECT_EQ(pixelsOf(backend.renderer(), backend.picture()), partly);
    }
}

}  // namespace
}  // namespace engine
