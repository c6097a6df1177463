#include "engine/backend/window_platform_desktop.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/backend/sdl_common.h"
#include "engine/core/log.h"

namespace engine::sdl {

// SDL on the desktop delivers every touch that ends as a lift.
Uint32 watchCancelledTouches() { return 0; }

void limitBackingStore(int, int) {}

namespace {

bool hasEntryStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().rfind(prefix, 0) == 0) return true;
    return false;
}

// SDL's software renderer drawing straight into the window's own surface,
// which the X server is handed in shared memory: no GL is loaded at all.
// Where GL could only run in software (Mesa's llvmpipe), loading it is most
// of the game's start, and every frame is drawn, read back and swapped
// whole. The surface keeps its pixels between frames, so only the boxes
// that changed are drawn and put on screen.
class SurfaceScreen : public WindowScreen {
public:
    SurfaceScreen(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
    ~SurfaceScreen() override { SDL_DestroyRenderer(renderer_); }
    SDL_Renderer* renderer() const override { return renderer_; }
    bool keepsPixels() const override { return true; }

    bool followWindow() override {
        // A resized window gets a new surface, whose pixels are blank.
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        if (width == width_ && height == height_) return false;
        width_ = width;
        height_ = height;
        return true;
    }

    void show(const std::optional<std::vector<Bounds>>& regions) override {
        SDL_RenderFlush(renderer_);
        if (!regions) {
            SDL_UpdateWindowSurface(window_);
            return;
        }
        const std::vector<SDL_Rect> boxes = pixelBoxes(*regions, width_, height_);
        if (!boxes.empty()) SDL_UpdateWindowSurfaceRects(window_, boxes.data(), int(boxes.size()));
    }

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace

std::unique_ptr<WindowScreen> makeSurfaceScreen(SDL_Window* window) {
    // Else SDL would put the surface on screen through a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return nullptr;
    auto screen = std::make_unique<SurfaceScreen>(window, renderer);
    screen->followWindow();
    return screen;
}

bool hasGraphicsDevice(const std::string& devices) {
    return hasEntryStartingWith(std::filesystem::path(devices) / "dri", "renderD") ||
           hasEntryStartingWith(devices, "nvidia");
}

bool drawsInSoftware() { return !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && !hasGraphicsDevice("/dev"); }

std::unique_ptr<WindowScreen> makeWindowScreen(SDL_Window* window) {
    // GL without a graphics card is Mesa drawing in software, and loading it
    // alone costs more than the game's whole start otherwise. A renderer the
    // player or packager named is theirs.
    if (drawsInSoftware()) {
        if (auto screen = makeSurfaceScreen(window)) {
            log::notice("WINDOW", "drawing in software: this machine has no graphics device");
            return screen;
        }
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return nullptr;
    return std::make_unique<PresentedScreen>(renderer, false);
}

}  // namespace engine::sdl
