#include "window_figures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "busy_levels.h"
#include "draw_figures.h"
#include "engine/backend/backend.h"
#include "engine/backend/window_platform_desktop.h"
#include "game/config.h"
#include "love_program.h"
#include "process.h"

namespace bench {

namespace {

constexpr int SPRITES = 1000;
// Frames drawn before LÖVE starts its clock.
constexpr int WARM_FRAMES = 10;

// The same 1000 sprites in LÖVE, scaled as ours are; it prints its
// processor ms per frame (os.clock: every thread of the process, as
// cpuMs() takes ours) and ends after as many frames as spritesWindow() draws.
void writeLoveSprites(const std::filesystem::path& dir, double scale, int width, int height) {
    std::ostringstream main;
    main << "local img, frame, start = nil, 0, 0\n"
            "function love.load() img = love.graphics.newImage('sprite.png') end\n"
            "function love.draw()\n"
            "  frame = frame + 1\n"
            "  if frame == "
         << WARM_FRAMES + 1
         << " then start = os.clock() end\n"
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
            "    print(string.format('%.6f', (os.clock() - start) * 1000 / "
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
    const ChildRun run = runChild({love, dir.string()}, Output::Captured);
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

// The renderer raw SDL draws `window` with: the one the engine's window
// takes on this machine (software into the window's surface where there is
// no graphics device, else GL).
SDL_Renderer* rendererAsTheEngines(SDL_Window* window) {
    if (!window) return nullptr;
    if (!engine::sdl::drawsInSoftware()) return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// The same sprites drawn by raw SDL calls in a window of `width` x `height`,
// scaled from the game's content size as the engine scales them, through
// the renderer the engine's window takes.
class RawSprites {
public:
    RawSprites(int width, int height)
        : scale_(double(width) / game::appConfig().contentSize.width),
          window_(SDL_CreateWindow("raw", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0)),
          renderer_(rendererAsTheEngines(window_)) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        if (renderer_)
            texture_ = IMG_LoadTexture(
                renderer_, (std::filesystem::path(game::appConfig().resourcesDir) / "Pic/AI/finger.png").c_str());
    }
    ~RawSprites() {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }
    RawSprites(const RawSprites&) = delete;
    RawSprites& operator=(const RawSprites&) = delete;

    bool isOpen() const { return texture_ != nullptr; }
    void presentNextFrame() {
        const int shift = ++frame_ % 2;
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (int i = 0; i < SPRITES; ++i) {
            const SDL_FRect dst{float((spriteSpot(i, false).x + shift) * scale_),
                                float(spriteSpot(i, false).y * scale_), float(SPRITE_SIZE * scale_),
                                float(SPRITE_SIZE * scale_)};
            SDL_RenderCopyF(renderer_, texture_, nullptr, &dst);
        }
        SDL_RenderPresent(renderer_);
    }

private:
    double scale_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int frame_ = 0;
};

// Processor ms per frame of `frames` frames of `sprites`.
template <typename Sprites>
double msPerFrame(Sprites& sprites, int frames = FRAMES) {
    return cpuMs([&] {
               for (int f = 0; f < frames; ++f) sprites.presentNextFrame();
           }) /
           frames;
}

}  // namespace

void windowFigures(int rounds, const std::string& scratch, const std::string& love, std::vector<Figure>& out) {
    const engine::AppConfig config = game::appConfig();
    // Every window is timed by what it draws, not by the screen's refresh.
    auto backend = spriteWindow();
    if (!backend) {
        std::fprintf(stderr, "bench: no window (is DISPLAY set?); the window figures are left out\n");
        return;
    }
    const double scale = backend->pixelsPerUnit();
    const int width = int(std::lround(config.contentSize.width * scale));
    const int height = int(std::lround(config.contentSize.height * scale));
    // The engine's window as the game draws here, against raw SDL drawing
    // the same way.
    {
        EngineSprites sprites(*backend);
        RawSprites rawSprites(width, height);
        const int turn = FRAMES / SHORT_TURNS_PER_ROUND;
        const Comparison sides = alternate(
            rounds * SHORT_TURNS_PER_ROUND, [&] { return msPerFrame(sprites, turn); },
            [&] { return msPerFrame(rawSprites, turn); });
        out.push_back(versus("sprites_1000_window", sides, "ms cpu", "raw SDL window, same renderer"));
    }
    backend.reset();
    // LÖVE draws through GL: so does the engine's window it is held against.
    if (!love.empty()) {
        const ScopedVariable keepGl("SDL_RENDER_DRIVER", "opengl");
        auto glBackend = spriteWindow();
        if (glBackend) {
            EngineSprites sprites(*glBackend);
            const std::string dir = scratch + "/love_sprites";
            writeLoveSprites(dir, scale, width, height);
            out.push_back(
                versus("sprites_1000_window_love",
                       alternate(
                           rounds, [&] { return msPerFrame(sprites); }, [&] { return loveSprites(love, dir); }),
                       "ms cpu", "LÖVE window, both on GL"));
        }
    }

    // The info screen stands still: three seconds of the window loop on it,
    // once it has settled (its first frames drawn, the sound device opened).
    std::vector<double> shares;
    for (int round = 0; round < rounds; ++round) {
        auto app = makeGameApp(true, nullptr, 60 + 180);
        app->scenes().gotoScene("Scene.Info");
        for (int pass = 0; pass < 60; ++pass) app->backend().waitMs(app->step());
        double wall = 0;
        const double cpu = cpuMs([&] { wall = timeMs([&] { app->run(); }); });
        shares.push_back(100 * cpu / wall);
    }
    out.push_back({"still_screen_cpu", spreadOf(shares), {}, "% core", ""});
}

int spritesWindow() {
    auto backend = spriteWindow();
    if (!backend) return 1;
    EngineSprites sprites(*backend);
    for (int frame = 0; frame < WARM_FRAMES + FRAMES; ++frame) sprites.presentNextFrame();
    return 0;
}

int rawSpritesWindow(int width, int height) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    int status = 1;
    {
        RawSprites sprites(width, height);
        if (sprites.isOpen()) {
            for (int frame = 0; frame < WARM_FRAMES + FRAMES; ++frame) sprites.presentNextFrame();
            status = 0;
        }
    }
    SDL_Quit();
    return status;
}

void spriteMemoryFigure(int rounds, const std::string& self, const std::string& scratch, const std::string& love,
                        int width, int height, std::vector<Figure>& out) {
    auto ours = [&] { return runChild({self, "--sprites-window"}).peakMemoryMb; };
    const Comparison raw = alternate(rounds, ours, [&] {
        return runChild({self, "--sprites-window-raw", std::to_string(width), std::to_string(height)}).peakMemoryMb;
    });
    out.push_back(versus("sprites_1000_window_memory_vs_raw_sdl", raw, "MB", "raw SDL, same sprites"));
    if (love.empty()) return;
    const std::filesystem::path dir = std::filesystem::path(scratch) / "love_sprites";
    writeLoveSprites(dir, double(width) / game::appConfig().contentSize.width, width, height);
    const Comparison lovePeak = alternate(rounds, ours, [&] { return runChild({love, dir.string()}).peakMemoryMb; });
    out.push_back(versus("sprites_1000_window_memory", lovePeak, "MB", "LÖVE, same sprites"));
}

}  // namespace bench
