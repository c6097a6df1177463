#pragma once

#include <vector>

#include "engine/backend/sdl_textures.h"
#include "engine/display/canvas.h"
#include "engine/display/draw_list.h"

namespace engine {

/// Draws onto an SDL renderer. In the fast mode upright pictures are copied
/// as boxes and opaque ones without blending, and on SDL's software renderer
/// turned ones as turned copies (filtered, as a graphics card draws them);
/// everything else, and every picture in the reference mode, goes through
/// SDL_RenderGeometry, so each affine transform (mirroring, rotation, skew
/// from nested groups) comes out exactly.
class SdlCanvas : public Canvas {
public:
    SdlCanvas(SDL_Renderer* renderer, SdlTextures& textures, DrawMode mode = DrawMode::Fast);
    DrawMode mode() const { return mode_; }
    SdlTextures& textures() { return textures_; }
    void drawTexture(const Texture& texture, const Bounds& src, const std::array<Point, 4>& quad, Color tint) override;
    void fillTriangles(const std::vector<Point>& points, Color color) override;
    void pushClip(const Bounds& box) override;
    void popClip() override;

private:
    struct PixelBox {
        int x, y, w, h;
    };
    void applyClip();
    SDL_Renderer* renderer_;
    SdlTextures& textures_;
    DrawMode mode_;
    bool software_;                // SDL's software renderer
    std::vector<PixelBox> clips_;  // each already cut to the one below it
};

}  // namespace engine
