// Every screen drawn the fast way (opaque pictures unblended, pictures an
// opaque full-screen one hides left out, pictures at their own size on whole
// pixels, upright ones copied as boxes) looks as the reference drawing shows
// it, but for the half pixel an edge may move and the resampling along the
// edges of a picture drawn a little smaller.

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "game_fixture.h"

namespace game::testing {
namespace {

// The share of pixels of `a` that match no pixel of `b` within one pixel of
// them to a quarter of the channel range: a shifted edge matches its
// neighbour, a picture missing or blended wrongly does not.
double shareUnmatched(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) return 1;
    auto at = [](const SDL_Surface& s, int x, int y) {
        return static_cast<const Uint8*>(s.pixels) + std::ptrdiff_t(y) * s.pitch + 4 * x;
    };
    long long unmatched = 0;
    for (int y = 0; y < a.h; ++y) {
        for (int x = 0; x < a.w; ++x) {
            const Uint8* pa = at(a, x, y);
            bool matched = false;
            for (int ny = std::max(0, y - 1); ny <= std::min(a.h - 1, y + 1) && !matched; ++ny) {
                for (int nx = std::max(0, x - 1); nx <= std::min(a.w - 1, x + 1) && !matched; ++nx) {
                    const Uint8* pb = at(b, nx, ny);
                    matched =
                        std::abs(pa[0] - pb[0]) <= 64 && std::abs(pa[1] - pb[1]) <= 64 && std::abs(pa[2] - pb[2]) <= 64;
                }
            }
            unmatched += !matched;
        }
    }
    return double(unmatched) / (double(a.w) * a.h);
}

// Each screen as a player reaches it, and a moment on it with things moving.
const std::vector<std::pair<std::string, std::vector<std::string>>> SCREENS = {
    {"title", {"wait 1500", "expect scene Scene.Welcome"}},
    {"menu", {"goto Scene.Menu", "wait 1500", "expect scene Scene.Menu"}},
    {"person", {"goto Scene.Person data=1", "wait 500", "expect scene Scene.Person"}},
    {"info", {"goto Scene.Info", "wait 500", "expect scene Scene.Info"}},
    {"level 1",
     {"goto Scene.Game1", "wait 4000", "touch began 192 633.6 1", "touch moved 300 500 1", "wait 6000",
      "expect scene Scene.Game1"}},
    {"level 2", {"goto Scene.Game2", "wait 4000", "expect scene Scene.Game2"}},
    {"level 3", {"goto Scene.Game3", "wait 4000", "expect scene Scene.Game3"}},
    {"level 3 against the robot", {"goto SceneAI.Game3_L", "wait 6000", "expect scene SceneAI.Game3_L"}},
};

TEST(FastDrawingTest, EveryScreenLooksAsTheReferenceDrawingShowsIt) {
    GameRun fast({.seed = 7, .drawMode = engine::DrawMode::Fast});
    GameRun reference({.seed = 7, .drawMode = engine::DrawMode::Reference});
    fast.start();
    reference.start();
    for (const auto& [screen, lines] : SCREENS) {
        SCOPED_TRACE(screen);
        EXPECT_SCRIPT_PASSES(fast, lines);
        EXPECT_SCRIPT_PASSES(reference, lines);
        fast.backend->draw(fast.app->display(), fast.app->overlay());
        reference.backend->draw(reference.app->display(), reference.app->overlay());
        EXPECT_LT(shareUnmatched(fast.backend->picture(), reference.backend->picture()), 0.002);
    }
}

}  // namespace
}  // namespace game::testing
