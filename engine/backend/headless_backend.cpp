/*
 * Renders frames in software into one content-sized surface. A screenshot records the display and
 * overlay into the draw list, replays that through the canvas, then saves the surface as a PNG.
 */
#include "engine/backend/headless_backend.h"

#include <SDL_image.h>

#include "engine/core/log.h"

namespace engine {

// Relies on the members' declaration order: the surface backs the renderer, which the textures and
// canvas then draw with.
HeadlessBackend::HeadlessBackend(Size content, const std::string& resources, DrawMode mode)
    : init_(0),
      content_(content),
      surface_(SDL_CreateRGBSurfaceWithFormat(0, int(content.width), int(content.height), 32, SDL_PIXELFORMAT_RGBA32)),
      renderer_(SDL_CreateSoftwareRenderer(surface_)),
      textures_(std::make_unique<SdlTextures>(renderer_, resources)),
      canvas_(std::make_unique<SdlCanvas>(renderer_, *textures_, mode)) {}

HeadlessBackend::~HeadlessBackend() {
    // The canvas refers to the textures, so it goes first.
    canvas_.reset();
    textures_.reset();  // textures go before their renderer
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

double HeadlessBackend::realTimeMs() const { return double(SDL_GetTicks64()); }

void HeadlessBackend::waitMs(double ms) {
    // Fractions are cut: 2.7 waits 2 ms, while anything below 1, negatives included, returns at
    // once.
    if (ms >= 1) SDL_Delay(Uint32(ms));
}

void HeadlessBackend::draw(const Display& display, const Group& overlay) {
    // The identity transform makes one content unit one pixel.
    frame_.record(display, overlay, Affine{}, {0, 0, content_.width, content_.height}, canvas_->mode());
    sdl::drawFrame(renderer_, *canvas_, frame_, {});
    SDL_RenderPresent(renderer_);
}

bool HeadlessBackend::screenshot(const Display& display, const Group& overlay, const std::string& file) {
    draw(display, overlay);
    if (IMG_SavePNG(surface_, file.c_str()) != 0) {
        log::notice("SCREENSHOT", "cannot write '" + file + "': " + IMG_GetError());
        return false;
    }
    return true;
}

std::unique_ptr<Backend> makeHeadlessBackend(Size content, const std::string& resources) {
    return std::make_unique<HeadlessBackend>(content, resources);
}

}  // namespace engine
