#include "engine/backend/sdl_canvas.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {
SDL_Color toSdl(Color c) {
    auto byte = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
}  // namespace

void SdlCanvas::drawTexture(const Texture& texture, const Bounds& src, const std::array<Point, 4>& quad, Color tint) {
    SDL_Texture* t = textures_.get(texture.id);
    if (!t || texture.width <= 0 || texture.height <= 0) return;
    const SDL_Color c = toSdl(tint);
    const float u0 = float(src.xMin / texture.width), u1 = float(src.xMax / texture.width);
    const float v0 = float(src.yMin / texture.height), v1 = float(src.yMax / texture.height);
    const SDL_Vertex v[4] = {
        {{float(quad[0].x), float(quad[0].y)}, c, {u0, v0}},
        {{float(quad[1].x), float(quad[1].y)}, c, {u1, v0}},
        {{float(quad[2].x), float(quad[2].y)}, c, {u1, v1}},
        {{float(quad[3].x), float(quad[3].y)}, c, {u0, v1}},
    };
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, t, v, 4, indices, 6);
}

void SdlCanvas::fillTriangles(const std::vector<Point>& points, Color color) {
    if (points.size() < 3) return;
    const SDL_Color c = toSdl(color);
    std::vector<SDL_Vertex> v;
    v.reserve(points.size());
    for (const Point& p : points) v.push_back({{float(p.x), float(p.y)}, c, {0, 0}});
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, v.data(), int(v.size() / 3 * 3), nullptr, 0);
}

}  // namespace engine
