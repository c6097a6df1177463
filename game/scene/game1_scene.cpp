/*
 * Hands the scene's enter and exit straight to the match frame, which it builds with multitouch on
 * and itself as the level.
 */
#include "game/scene/game1_scene.h"

namespace game {

Game1Scene::Game1Scene(engine::App& app, const Settings& settings, const Level& level)
    : app_(app), settings_(settings), frame_(app, *this, matchSettingsFor(level, settings, {.multitouch = true})) {}

Game1Scene::~Game1Scene() = default;

void Game1Scene::enter(const engine::SceneParams&) { frame_.enter(); }

void Game1Scene::exit() { frame_.exit(); }

}  // namespace game
