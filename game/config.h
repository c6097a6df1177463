#pragma once

#include <string>

#include "engine/app/app.h"

namespace game {

/// The content space every screen is laid out in: a portrait 960 x 1280,
/// shown whole on any screen, as large as fits.
inline constexpr double W = 960;
inline constexpr double H = 1280;

/// The game's id on the desktop: its desktop entry is this name with
/// ".desktop", and its window carries it as its class, so the two match.
inline constexpr const char* DESKTOP_ENTRY_ID = "org.fruitbears.FruitBears";

/// What the engine needs to know about the game. `installedAssets` is the
/// asset folder of an installed game, used when it exists; otherwise the
/// game reads the assets/ folder it was built from.
engine::AppConfig appConfig(const std::string& installedAssets = "");

}  // namespace game
