#pragma once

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

private:
    SDL_Renderer* renderer_;
    const SdlTextures& textures_;
};

}  // namespace engine
