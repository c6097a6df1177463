#include "engine/backend/window_platform.h"

namespace engine::sdl {

// SDL on the desktop delivers every touch that ends as a lift.
Uint32 watchCancelledTouches() { return 0; }

void limitBackingStore(int, int) {}

// The graphics card's renderer where there is one, else SDL's software one;
// either shows a frame by swapping the window's buffers, after which what
// the one drawn next holds is undefined.
std::unique_ptr<WindowScreen> makeWindowScreen(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return nullptr;
    return std::make_unique<PresentedScreen>(renderer, false);
}

}  // namespace engine::sdl
