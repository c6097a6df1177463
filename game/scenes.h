#pragma once

#include "engine/app/app.h"
#include "game/levels.h"
#include "game/scene/scene_names.h"

namespace game {

/// The first scene of a run.
inline constexpr const char* FIRST_SCENE = scene::WELCOME;

/// Makes every scene of the game reachable by its name: the shell's and
/// each of `levels`' (the menu shows their cards in this order). The
/// scenes read `settings`, which must outlive them, and share the
/// children's progress, read from the documents folder here.
void registerScenes(engine::App& app, Settings& settings, LevelTable levels = builtInLevels());

}  // namespace game
