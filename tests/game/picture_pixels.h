#pragma once

// The pixels of a committed picture, for checks of what a player sees on it.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/display/geometry.h"

namespace game::testing {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

class PicturePixels {
public:
    /// Loads `path` from the game's resource folder ("Pic/...").
    explicit PicturePixels(const std::string& path) {
        const std::string file = std::string(FRUITBEARS_ASSETS_DIR) + "/" + path;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        EXPECT_NE(loaded, nullptr) << file;
        if (!loaded) return;
        surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    ~PicturePixels() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    PicturePixels(const PicturePixels&) = delete;
    PicturePixels& operator=(const PicturePixels&) = delete;

    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    Rgba at(int x, int y) const {
        if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
        const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

/// The contrast ratio of two colours, 1 to 21, by their relative luminance.
inline double contrastRatio(Rgba a, Rgba b) {
    auto luminance = [](Rgba c) {
        auto channel = [](std::uint8_t v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// A box on screen in the pixels of a picture drawn unscaled at `picture`
/// (its on-screen box), cut to the picture.
inline engine::Bounds inPicture(const engine::Bounds& onScreen, const engine::Bounds& picture) {
    return {std::max(0.0, onScreen.xMin - picture.xMin), std::max(0.0, onScreen.yMin - picture.yMin),
            std::min(picture.xMax - picture.xMin, onScreen.xMax - picture.xMin) - 1,
            std::min(picture.yMax - picture.yMin, onScreen.yMax - picture.yMin) - 1};
}

}  // namespace game::testing
