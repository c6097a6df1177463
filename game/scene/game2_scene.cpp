#include "game/scene/game2_scene.h"

#include "game/settings/setting_list.h"

namespace game {

Game2Scene::Game2Scene(engine::App& app, const Settings& settings, const Level& level, std::optional<Side> human)
    : app_(app),
      settings_(settings),
      frame_(app, *this,
             MatchSettings{.analyticsEvent = level.analyticsEvent,
                           .analyticsOn = [&settings] { return settings.get(setting::ANALYTICS); },
                           .music = level.music,
                           .human = human,
                           .gameSettings = &settings,
                           .howTo = level.howTo,
                           .howToSaid = level.howToSaid}) {}

Game2Scene::~Game2Scene() = default;

void Game2Scene::enter(const engine::SceneParams&) { frame_.enter(); }

void Game2Scene::exit() { frame_.exit(); }

}  // namespace game
