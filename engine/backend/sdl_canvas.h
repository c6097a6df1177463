#pragma once

#include <vector>

#include "engine/backend/sdl_textures.h"
#include "engine/display/canvas.h"

namespace engine {

/// Draws through SDL_RenderGeometry, so every affine transform (mirroring,
/// rotation, skew from nested groups) comes out exactly.
class SdlCanvas : public Canvas {
public:
    SdlCanvas(SDL_Renderer* renderer, const SdlTextures& textures) : renderer_(renderer), textures_(textures) {}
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
    const SdlTextures& textures_;
    std::vector<PixelBox> clips_;  // each already cut to the one below it
};

}  // namespace engine
