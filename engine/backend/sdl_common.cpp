/*
 * Paints a recorded frame onto an SDL renderer and holds small helpers for pixel boxes, key names
 * and SDL's lifetime. A draw first lets the textures make room for the whole frame, then lays the
 * margin colours and replays the commands over them, once for the full target or once per changed
 * region under a clip. The backdrop has to come first, since the replay draws on top of it.
 */
#include "engine/backend/sdl_common.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace sdl {

namespace {

// The margin colours under the content, where the frame does not paint every
// pixel itself; inside the canvas's clip when `clipped`.
void paintBackdrop(SDL_Renderer* renderer, const DrawList& frame, const MarginColors& margin, bool clipped) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    const Bounds shown = frame.visible();
    const bool margins = shown.xMin > 0 || shown.yMin > 0 || shown.xMax < w || shown.yMax < h;
    const auto toSdl = [](Color c) {
        const auto channel = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
        // Clamping keeps the cast within a byte, and adding 0.5 rounds to nearest: 0.5 gives
        // 127.5, then 128.
        return SDL_Color{channel(c.r), channel(c.g), channel(c.b), 255};
    };
    const SDL_Color top = toSdl(margin.top), bottom = toSdl(margin.bottom);
    if (!margins && frame.coversTarget()) {
        // The frame paints every pixel itself.
    } else if (margin.top == margin.bottom && !clipped) {
        // One colour: a plain clear, many times cheaper than a filled shape in software.
        SDL_SetRenderDrawColor(renderer, top.r, top.g, top.b, 255);
        SDL_RenderClear(renderer);
    } else if (margin.top == margin.bottom) {
        // A clear would ignore the clip.
        SDL_SetRenderDrawColor(renderer, top.r, top.g, top.b, 255);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, nullptr);
    } else {
        const SDL_Vertex backdrop[4] = {{{0, 0}, top, {0, 0}},
                                        {{float(w), 0}, top, {0, 0}},
                                        {{0, float(h)}, bottom, {0, 0}},
                                        {{float(w), float(h)}, bottom, {0, 0}}};
        // Two triangles share the diagonal from top right to bottom left; colours interpolate
        // between the vertices, giving a vertical gradient.
        const int corners[6] = {0, 1, 2, 1, 3, 2};
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer, nullptr, backdrop, 4, corners, 6);
    }
}

}  // namespace

void drawFrame(SDL_Renderer* renderer, SdlCanvas& canvas, const DrawList& frame, const MarginColors& margin,
               const std::optional<std::vector<Bounds>>& regions) {
    // Runs once on the full frame, not per region, so pictures outside the changed boxes still
    // count as shown.
    canvas.textures().prepare(frame);
    if (!regions) {
        paintBackdrop(renderer, frame, margin, false);
        frame.replay(canvas);
        return;
    }
    for (const Bounds& region : *regions) {
        canvas.pushClip(region);
        paintBackdrop(renderer, frame, margin, true);
        frame.replay(canvas, region);
        // Without this pop the next region would be cut to this one.
        canvas.popClip();
    }
}

std::vector<SDL_Rect> pixelBoxes(const std::vector<Bounds>& regions, int width, int height) {
    std::vector<SDL_Rect> boxes;
    for (const Bounds& region : regions) {
        // Rounds outwards so partly covered pixels count: 10.3 to 20.2 becomes x 10, width 11.
        const int x0 = std::max(0, int(std::floor(region.xMin))), y0 = std::max(0, int(std::floor(region.yMin)));
        const int x1 = std::min(width, int(std::ceil(region.xMax))), y1 = std::min(height, int(std::ceil(region.yMax)));
        // A region starting at 810 on an 800 wide target gives x0 810 and x1 800, so it is
        // dropped.
        if (x1 > x0 && y1 > y0) boxes.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    return boxes;
}

std::string keyName(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK) return "back";
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return "enter";
    std::string name = SDL_GetKeyName(key);
    // Taking unsigned char matters: tolower is undefined for the negative values that non-ASCII
    // bytes can have.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

Init::Init(Uint32 flags) : flags_(flags), ok_(SDL_InitSubSystem(flags) == 0) {
    if (!ok_) log::notice("SDL", std::string("cannot start: ") + SDL_GetError());
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Init::~Init() {
    IMG_Quit();
    // SDL counts starts per subsystem, so these must be the constructor's flags.
    SDL_QuitSubSystem(flags_);
}

}  // namespace sdl
}  // namespace engine
