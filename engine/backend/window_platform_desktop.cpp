#include "engine/backend/window_platform.h"

namespace engine::sdl {

// SDL on the desktop delivers every touch that ends as a lift.
Uint32 watchCancelledTouches() { return 0; }

void limitBackingStore(int, int) {}

namespace {

// The graphics card's renderer where there is one, else SDL's software one;
// either shows a frame by swapping the window's buffers.
class SwappedScreen : public WindowScreen {
public:
    explicit SwappedScreen(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SwappedScreen() override { SDL_DestroyRenderer(renderer_); }
    SDL_Renderer* renderer() const override { return renderer_; }
    bool keepsPixels() const override { return false; }
    bool followWindow() override { return false; }
    void show(const std::optional<std::vector<Bounds>>&) override { SDL_RenderPresent(renderer_); }

private:
    SDL_Renderer* renderer_;
};

}  // namespace

std::unique_ptr<WindowScreen> makeWindowScreen(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return nullptr;
    return std::make_unique<SwappedScreen>(renderer);
}

}  // namespace engine::sdl
