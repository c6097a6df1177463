#include "game/scene/game1_scene.h"

#include "game/settings/setting_list.h"

namespace game {

Game1Scene::Game1Scene(engine::App& app, const Settings& settings, const Level& level)
    : app_(app),
      settings_(settings),
      frame_(app, *this,
             MatchSettings{.analyticsEvent = level.analyticsEvent,
                           .analyticsOn = [&settings] { return settings.get(setting::ANALYTICS); },
                           .music = level.music,
                           .multitouch = true,
                           .gameSettings = &settings,
                           .howTo = level.howTo,
                           .howToSaid = level.howToSaid}) {}

Game1Scene::~Game1Scene() = default;

void Game1Scene::enter(const engine::SceneParams&) { frame_.enter(); }

void Game1Scene::exit() { frame_.exit(); }

}  // namespace game
