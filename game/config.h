#pragma once

#include "engine/app/app.h"

namespace game {

/// The content space every screen is laid out in: a portrait 960 x 1280,
/// scaled "zoomEven" to the device.
inline constexpr double W = 960;
inline constexpr double H = 1280;

/// What the engine needs to know about the game.
inline engine::AppConfig appConfig() {
    engine::AppConfig config;
    config.title = "Fruit Bears";
    config.contentSize = {W, H};
    config.resourcesDir = FRUITBEARS_ASSETS_DIR;
    return config;
}

}  // namespace game
