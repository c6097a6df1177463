#pragma once

#include <memory>
#include <string>

#include "engine/backend/backend.h"
#include "engine/backend/sdl_canvas.h"
#include "engine/backend/sdl_common.h"
#include "engine/backend/sdl_textures.h"
#include "engine/display/draw_list.h"

namespace engine {

/// No window and no video driver: a software renderer draws into a picture
/// of the content size, only when a screenshot (or a benchmark) asks for it.
class HeadlessBackend : public Backend {
public:
    HeadlessBackend(Size content, const std::string& resources, DrawMode mode = DrawMode::Fast);
    ~HeadlessBackend() override;

    bool isHeadless() const override { return true; }
    TextureSource& textures() override { return *textures_; }
    void pollEvents(BackendEvents&) override {}
    double realTimeMs() const override;
    void waitMs(double ms) override;
    void present(const Display&, const Group&) override {}
    bool screenshot(const Display& display, const Group& overlay, const std::string& file) override;
    Point screenOrigin() const override { return {0, 0}; }
    double pixelsPerUnit() const override { return 1; }
    /// No screen to fill: only remembered, so a run can tell what was asked.
    void toggleFullscreen() override { fullscreen_ = !fullscreen_; }
    bool isFullscreen() const override { return fullscreen_; }

    /// Draws the stage and overlay into the picture, as a window would show them.
    void draw(const Display& display, const Group& overlay);
    /// The picture drawn last.
    const SDL_Surface& picture() const { return *surface_; }
    SDL_Renderer* renderer() const { return renderer_; }
    SdlTextures& sdlTextures() { return *textures_; }

private:
    sdl::Init init_;
    Size content_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlTextures> textures_;
    std::unique_ptr<SdlCanvas> canvas_;
    DrawList frame_;
    bool fullscreen_ = false;
};

}  // namespace engine
