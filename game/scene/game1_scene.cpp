#include "game/scene/game1_scene.h"

namespace game {

Game1Scene::Game1Scene(engine::App& app)
    : app_(app), frame_(app, *this, MatchSettings{.analyticsEvent = "P_KT_GAME1", .multitouch = true}) {}

Game1Scene::~Game1Scene() = default;

void Game1Scene::enter(const engine::SceneParams&) { frame_.enter(); }

void Game1Scene::exit() { frame_.exit(); }

}  // namespace game
