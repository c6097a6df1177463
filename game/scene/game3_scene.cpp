/*
 * Ties the level to the match frame: it hands the frame this level's settings and passes entering
 * and leaving on to it, while the frame calls back through the scene's hooks.
 */
#include "game/scene/game3_scene.h"

namespace game {

// visit_ is null until buildScreen(), so hooks that use it must not run before then.
Game3Scene::Game3Scene(engine::App& app, const Settings& settings, const Level& level, std::optional<Side> human)
    : app_(app),
      settings_(settings),
      frame_(app, *this,
             matchSettingsFor(level, settings,
                              {.multitouch = false,
                               .controls = FrameControls::CentreColumn,
                               .human = human,
                               .celebrationMs = CELEBRATION_MS,
                               .celebrateAtEnd = false,
                               // Where the robot starts, the intro stands exactly in the centre.
                               .introOffsetX = human == Side::Right ? 0.0 : 10.0})) {}

Game3Scene::~Game3Scene() = default;

void Game3Scene::enter(const engine::SceneParams&) { frame_.enter(); }

void Game3Scene::exit() { frame_.exit(); }

}  // namespace game
