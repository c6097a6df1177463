#pragma once

#include "engine/app/app.h"

namespace game {

/// The first scene of a run.
inline constexpr const char* FIRST_SCENE = "Scene.Welcome";

/// Makes every scene of the game reachable by its name.
void registerScenes(engine::App& app);

}  // namespace game
