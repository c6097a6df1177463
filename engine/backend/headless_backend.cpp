#include <SDL_image.h>

#include "engine/backend/backend.h"
#include "engine/backend/sdl_common.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// No window and no video driver: a software renderer draws into a picture
// of the content size, and only when a screenshot is asked for.
class HeadlessBackend : public Backend {
public:
    HeadlessBackend(Size content, const std::string& resources)
        : init_(0),
          content_(content),
          surface_(
              SDL_CreateRGBSurfaceWithFormat(0, int(content.width), int(content.height), 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)),
          textures_(std::make_unique<SdlTextures>(renderer_, resources)),
          canvas_(std::make_unique<SdlCanvas>(renderer_, *textures_)) {}

    ~HeadlessBackend() override {
        canvas_.reset();
        textures_.reset();  // textures go before their renderer
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    bool isHeadless() const override { return true; }
    TextureSource& textures() override { return *textures_; }
    void pollEvents(BackendEvents&) override {}
    double realTimeMs() const override { return double(SDL_GetTicks64()); }
    void waitMs(double ms) override {
        if (ms >= 1) SDL_Delay(Uint32(ms));
    }
    void present(const Display&, const Group&) override {}
    Point screenOrigin() const override { return {0, 0}; }
    double pixelsPerUnit() const override { return 1; }

    bool screenshot(const Display& display, const Group& overlay, const std::string& file) override {
        sdl::drawAll(renderer_, *canvas_, display, overlay, fitContent(content_, content_), {});
        SDL_RenderPresent(renderer_);
        if (IMG_SavePNG(surface_, file.c_str()) != 0) {
            log::notice("SCREENSHOT", "cannot write '" + file + "': " + IMG_GetError());
            return false;
        }
        return true;
    }

private:
    sdl::Init init_;
    Size content_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlTextures> textures_;
    std::unique_ptr<SdlCanvas> canvas_;
};

}  // namespace

std::unique_ptr<Backend> makeHeadlessBackend(Size content, const std::string& resources) {
    return std::make_unique<HeadlessBackend>(content, resources);
}

}  // namespace engine
