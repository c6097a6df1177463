#include "engine/backend/sdl_common.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>

#include "engine/backend/backend.h"
#include "engine/core/log.h"

namespace engine {

ZoomEven zoomEven(Size content, Size window) {
    if (content.width <= 0 || content.height <= 0) return {};
    const double scale = std::max(window.width / content.width, window.height / content.height);
    return {scale, (window.width - content.width * scale) / 2, (window.height - content.height * scale) / 2};
}

namespace sdl {

void drawAll(SDL_Renderer* renderer, SdlCanvas& canvas, const Display& display, const Group& overlay,
             const Affine& toTarget) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    display.draw(canvas, toTarget);
    if (overlay.isVisible) overlay.draw(canvas, toTarget, 1.0);
}

std::string keyName(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK) return "back";
    std::string name = SDL_GetKeyName(key);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

Init::Init(Uint32 flags) : flags_(flags), ok_(SDL_InitSubSystem(flags) == 0) {
    if (!ok_) log::notice("SDL", std::string("cannot start: ") + SDL_GetError());
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Init::~Init() {
    IMG_Quit();
    SDL_QuitSubSystem(flags_);
}

}  // namespace sdl
}  // namespace engine
