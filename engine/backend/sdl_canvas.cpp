#include "engine/backend/sdl_canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

namespace {
SDL_Color toSdl(Color c) {
    auto byte = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// A picture turned about its centre (and perhaps mirrored), as SDL's own
// turned copy: a software renderer samples the triangles of a shape at the
// nearest pixel, which leaves a turned picture's edges jagged, where its
// turned copy filters them as a graphics card does. False for a quad that
// is not a rectangle (skewed by nested groups).
bool drawTurned(SDL_Renderer* renderer, SDL_Texture* t, const Bounds& src, const std::array<Point, 4>& quad,
                SDL_Color c) {
    const double ux = quad[1].x - quad[0].x, uy = quad[1].y - quad[0].y;  // along the picture's top
    const double vx = quad[3].x - quad[0].x, vy = quad[3].y - quad[0].y;  // down its left side
    const double width = std::hypot(ux, uy), height = std::hypot(vx, vy);
    if (width <= 0 || height <= 0 || std::abs(ux * vx + uy * vy) > 1e-3 * width * height) return false;
    const double cx = (quad[0].x + quad[2].x) / 2, cy = (quad[0].y + quad[2].y) / 2;
    // Mirrored: its left side runs up once its top is turned level.
    const bool mirrored = ux * vy - uy * vx < 0;
    // Its turned edges fall between pixels, so even an opaque picture blends there.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    const SDL_Rect from{int(src.xMin), int(src.yMin), int(src.xMax - src.xMin), int(src.yMax - src.yMin)};
    const SDL_FRect to{float(cx - width / 2), float(cy - height / 2), float(width), float(height)};
    const double degrees = std::atan2(uy, ux) * 180 / std::numbers::pi;
    return SDL_RenderCopyExF(renderer, t, &from, &to, degrees, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE) ==
           0;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, SdlTextures& textures, DrawMode mode)
    : renderer_(renderer), textures_(textures), mode_(mode), software_(isSoftware(renderer)) {}

void SdlCanvas::drawTexture(const Texture& texture, const Bounds& src, const std::array<Point, 4>& quad, Color tint) {
    SDL_Texture* t = textures_.get(texture.id);
    if (!t || texture.width <= 0 || texture.height <= 0) return;
    const SDL_Color c = toSdl(tint);
    const bool fast = mode_ == DrawMode::Fast;
    // Blending an opaque picture at full alpha changes nothing but the time
    // it takes (ten times as long in software).
    SDL_SetTextureBlendMode(t, fast && texture.isOpaque() && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (fast && isUpright(quad)) {
        SDL_SetTextureColorMod(t, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t, c.a);
        const SDL_Rect from{int(src.xMin), int(src.yMin), int(src.xMax - src.xMin), int(src.yMax - src.yMin)};
        const SDL_FRect to{float(quad[0].x), float(quad[0].y), float(quad[1].x - quad[0].x),
                           float(quad[3].y - quad[0].y)};
        SDL_RenderCopyF(renderer_, t, &from, &to);
        return;
    }
    if (fast && software_ && drawTurned(renderer_, t, src, quad, c)) return;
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

void SdlCanvas::pushClip(const Bounds& box) {
    int x0 = int(std::floor(box.xMin)), y0 = int(std::floor(box.yMin));
    int x1 = int(std::ceil(box.xMax)), y1 = int(std::ceil(box.yMax));
    if (!clips_.empty()) {
        const PixelBox& below = clips_.back();
        x0 = std::max(x0, below.x);
        y0 = std::max(y0, below.y);
        x1 = std::min(x1, below.x + below.w);
        y1 = std::min(y1, below.y + below.h);
    }
    clips_.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    applyClip();
}

void SdlCanvas::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void SdlCanvas::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const PixelBox& box = clips_.back();
    // SDL reads an empty rectangle as "no clip"; a pixel far off the target
    // hides everything instead.
    const SDL_Rect r = box.w > 0 && box.h > 0 ? SDL_Rect{box.x, box.y, box.w, box.h} : SDL_Rect{-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace engine
