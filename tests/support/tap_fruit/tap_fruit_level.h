#pragma once

// A small level that lives only in the tests, to show that a level is one
// folder and one table entry: the voice names a fruit, and the first bear
// to tap it on their own side scores; three points win.

#include "game/levels.h"

namespace game::testing {

inline constexpr const char* TAP_FRUIT_SCENE = "Scene.TapFruit";

/// The entry of the tap-the-fruit level: card at the bottom of the menu,
/// number 4, two players only.
Level tapFruitLevel();

/// The built-in levels and the tap-the-fruit level after them.
LevelTable levelsWithTapFruit();

}  // namespace game::testing
