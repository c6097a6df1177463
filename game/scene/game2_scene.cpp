#include "game/scene/game2_scene.h"

namespace game {

Game2Scene::Game2Scene(engine::App& app, std::optional<Side> human)
    : app_(app), frame_(app, *this, MatchSettings{.analyticsEvent = "P_KT_GAME2", .human = human}) {}

Game2Scene::~Game2Scene() = default;

void Game2Scene::enter(const engine::SceneParams&) { frame_.enter(); }

void Game2Scene::exit() { frame_.exit(); }

}  // namespace game
