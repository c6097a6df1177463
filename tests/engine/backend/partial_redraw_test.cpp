#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/backend/headless_backend.h"
#include "engine/backend/sdl_common.h"
#include "engine/display/display.h"

namespace engine {
namespace {

std::vector<Uint32> pixelsOf(SDL_Renderer* renderer, const SDL_Surface& surface) {
    SDL_RenderFlush(renderer);
    std::vector<Uint32> out(std::size_t(surface.w) * std::size_t(surface.h));
    for (int y = 0; y < surface.h; ++y)
        std::memcpy(&out[std::size_t(y) * std::size_t(surface.w)],
                    static_cast<const Uint8*>(surface.pixels) + y * surface.pitch, std::size_t(surface.w) * 4);
    return out;
}

// Where the window keeps the last frame, the next one drawn only inside
// the box that changed shows the same pixels as the whole of it drawn
// afresh: the picture's old place painted over, the margins kept.
TEST(PartialRedrawTest, DrawingOnlyWhatChangedShowsTheWholeNextFrame) {
    HeadlessBackend backend({60, 40}, FRUITBEARS_TEST_DATA);
    SdlTextures& textures = backend.sdlTextures();
    SdlCanvas canvas(backend.renderer(), textures);
    Display display(textures, {40, 20});
    auto overlay = Group::create();
    auto halves = display.newImage(nullptr, "pic/halves.png");
    halves->x = 20;
    halves->y = 10;
    auto button = display.newImage(nullptr, "pic/button.png");
    button->x = 12;
    button->y = 12;
    button->alpha = 0.8;
    button->xScale = button->yScale = 0.25;
    const Color margin{0.2f, 0.4f, 0.6f, 1};
    // The 40 x 20 content in the middle of the 60 x 40 target.
    const auto frame = [&] {
        DrawList list;
        list.record(display, *overlay, Affine::make(10, 10, 0, 1, 1), {10, 10, 50, 30}, DrawMode::Fast);
        return list;
    };
    const DrawList before = frame();
    sdl::drawFrame(backend.renderer(), canvas, before, {margin, margin});

    button->x = 19.5;
    button->rotation = 30;
    const DrawList after = frame();
    const Bounds region = after.changedSince(before);
    ASSERT_LT((region.xMax - region.xMin) * (region.yMax - region.yMin), 40.0 * 20);
    sdl::drawFrame(backend.renderer(), canvas, after, {margin, margin}, region);
    const std::vector<Uint32> partly = pixelsOf(backend.renderer(), backend.picture());
    sdl::drawFrame(backend.renderer(), canvas, after, {margin, margin});
    EXPECT_EQ(pixelsOf(backend.renderer(), backend.picture()), partly);
}

}  // namespace
}  // namespace engine
