/*
 * Passes entering and leaving on to the match frame, which reaches the level's visit through the
 * hooks this scene hands it.
 */
#include "game/scene/game2_scene.h"

namespace game {

Game2Scene::Game2Scene(engine::App& app, const Settings& settings, const Level& level, std::optional<Side> human)
    : app_(app), settings_(settings), frame_(app, *this, matchSettingsFor(level, settings, {.human = human})) {}

Game2Scene::~Game2Scene() = default;

void Game2Scene::enter(const engine::SceneParams&) { frame_.enter(); }

void Game2Scene::exit() { frame_.exit(); }

}  // namespace game
