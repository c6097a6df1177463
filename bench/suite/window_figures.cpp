#include "window_figures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "busy_levels.h"
#include "draw_figures.h"
#include "engine/backend/backend.h"
#include "game/config.h"
#include "love_program.h"
#include "process.h"

namespace bench {

namespace {

constexpr int SPRITES = 1000;
// Frames drawn before LÖVE starts its clock.
constexpr int WARM_FRAMES = 10;

double cpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

// The same 1000 sprites in LÖVE, scaled as ours are; it prints its ms per
// frame and ends after as many frames as spritesWindow() draws.
void writeLoveSprites(const std::filesystem::path& dir, double scale, int width, int height) {
    std::ostringstream main;
    main << "local img, frame, start = nil, 0, 0\n"
            "function love.load() img = love.graphics.newImage('sprite.png') end\n"
            "function love.draw()\n"
            "  frame = frame + 1\n"
            "  if frame == "
         << WARM_FRAMES + 1
         << " then start = love.timer.getTime() end\n"
            "  local shift = frame % 2\n"
            "  for i = 0, "
         << SPRITES - 1
         << " do\n"
            "    local x, y = 60 + (i * 37) % 840 + shift, 60 + (i * 53) % 1160\n"
            "    love.graphics.draw(img, x * "
         << scale << ", y * " << scale << ", 0, " << scale << ", " << scale
         << ")\n"
            "  end\n"
            "  if frame == "
         << WARM_FRAMES + FRAMES
         << " then\n"
            "    print(string.format('%.6f', (love.timer.getTime() - start) * 1000 / "
         << FRAMES - 1
         << "))\n"
            "    love.event.quit()\n"
            "  end\n"
            "end\n";
    writeLoveProgram(dir, width, height, main.str(), false);
}

// The ms per frame of the program writeLoveSprites() wrote: its last line
// (LÖVE may print about the sound device first).
double loveSprites(const std::string& love, const std::filesystem::path& dir) {
    const ChildRun run = runChild({love, dir.string()}, true);
    const std::size_t end = run.output.find_last_not_of("\n");
    const std::size_t start = end == std::string::npos ? 0 : run.output.find_last_of('\n', end) + 1;
    return run.ok ? std::atof(run.output.c_str() + start) : 0;
}

// A window timed by what it draws, not by the screen's refresh; none without a display.
std::unique_ptr<engine::Backend> spriteWindow() {
    const engine::AppConfig config = game::appConfig();
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    return engine::makeWindowBackend({"bench", config.contentSize}, config.resourcesDir);
}

// The sprites as the engine shows them: one picture, SPRITES images of it.
// Each frame moves them a pixel from the last, so every frame is drawn.
class EngineSprites {
public:
    explicit EngineSprites(engine::Backend& backend)
        : backend_(backend), display_(backend.textures(), game::appConfig().contentSize) {
        for (int i = 0; i < SPRITES; ++i) {
            auto image = display_.newImage(nullptr, "Pic/AI/finger.png");
            image->x = spriteSpot(i, false).x + SPRITE_SIZE / 2;
            image->y = spriteSpot(i, false).y + SPRITE_SIZE / 2;
        }
    }
    void presentNextFrame() {
        display_.stage().x = ++frame_ % 2;
        backend_.present(display_, *overlay_);
    }

private:
    engine::Backend& backend_;
    engine::Display display_;
    std::shared_ptr<engine::Group> overlay_ = engine::Group::create();
    int frame_ = 0;
};

}  // namespace

void windowFigures(int rounds, const std::string& scratch, const std::string& love, std::vector<Figure>& out) {
    const engine::AppConfig config = game::appConfig();
    // Both windows are timed by what they draw, not by the screen's refresh.
    auto backend = spriteWindow();
    if (!backend) {
        std::fprintf(stderr, "bench: no window (is DISPLAY set?); the window figures are left out\n");
        return;
    }
    const double scale = backend->pixelsPerUnit();
    const int width = int(std::lround(config.contentSize.width * scale));
    const int height = int(std::lround(config.contentSize.height * scale));
    {
        EngineSprites sprites(*backend);
        SDL_Window* window = SDL_CreateWindow("raw", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_Texture* texture =
            IMG_LoadTexture(renderer, (std::filesystem::path(config.resourcesDir) / "Pic/AI/finger.png").c_str());
        int frame = 0;
        auto ours = [&] {
            return timeMs([&] {
                       for (int f = 0; f < FRAMES; ++f) sprites.presentNextFrame();
                   }) /
                   FRAMES;
        };
        auto raw = [&] {
            return timeMs([&] {
                       for (int f = 0; f < FRAMES; ++f) {
                           const int shift = ++frame % 2;
                           SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
                           SDL_RenderClear(renderer);
                           for (int i = 0; i < SPRITES; ++i) {
                               const SDL_FRect dst{float((spriteSpot(i, false).x + shift) * scale),
                                                   float(spriteSpot(i, false).y * scale), float(SPRITE_SIZE * scale),
                                                   float(SPRITE_SIZE * scale)};
                               SDL_RenderCopyF(renderer, texture, nullptr, &dst);
                           }
                           SDL_RenderPresent(renderer);
                       }
                   }) /
                   FRAMES;
        };
        const auto [a, b] = alternate(rounds, ours, raw);
        out.push_back({"sprites_1000_window", a, b, "ms", "raw SDL window"});
        if (!love.empty()) {
            const std::string dir = scratch + "/love_sprites";
            writeLoveSprites(dir, scale, width, height);
            const auto [c, d] = alternate(rounds, ours, [&] { return loveSprites(love, dir); });
            out.push_back({"sprites_1000_window_love", c, d, "ms", "LÖVE window"});
        }
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
    }
    backend.reset();

    // The info screen stands still: three seconds of the window loop on it,
    // once it has settled (its first frames drawn, the sound device opened).
    auto app = makeGameApp(true, nullptr, 60 + 180);
    app->scenes().gotoScene("Scene.Info");
    for (int pass = 0; pass < 60; ++pass) app->backend().waitMs(app->step());
    const double cpuBefore = cpuMs();
    const double wall = timeMs([&] { app->run(); });
    out.push_back({"still_screen_cpu", 100 * (cpuMs() - cpuBefore) / wall, {}, "% core", ""});
}

int spritesWindow() {
    auto backend = spriteWindow();
    if (!backend) return 1;
    EngineSprites sprites(*backend);
    for (int frame = 0; frame < WARM_FRAMES + FRAMES; ++frame) sprites.presentNextFrame();
    return 0;
}

void spriteMemoryFigure(int rounds, const std::string& self, const std::string& scratch, const std::string& love,
                        int width, int height, std::vector<Figure>& out) {
    const std::filesystem::path dir = std::filesystem::path(scratch) / "love_sprites";
    writeLoveSprites(dir, double(width) / game::appConfig().contentSize.width, width, height);
    const auto [ours, theirs] = alternate(
        rounds,
        [&] {
            return runChild({self, "--sprites-window"}).peakMemoryMb;
        },
        [&] {
            return runChild({love, dir.string()}).peakMemoryMb;
        });
    out.push_back({"sprites_1000_window_memory", ours, theirs, "MB", "LÖVE, same sprites"});
}

}  // namespace bench
