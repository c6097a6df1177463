#include "game/scenes.h"

#include "game/scene/game1_scene.h"
#include "game/scene/game2_scene.h"
#include "game/scene/game3_scene.h"
#include "game/scene/info_scene.h"
#include "game/scene/menu_scene.h"
#include "game/scene/person_scene.h"
#include "game/scene/scene_names.h"
#include "game/scene/welcome_scene.h"
#include "game/startup.h"

namespace game {

void registerScenes(engine::App& app) {
    engine::SceneManager& scenes = app.scenes();
    scenes.add(scene::WELCOME, [&app] {
        // The title is made once per run, on its first visit: the run's
        // start-up duties come just before it.
        runStartUpDuties(app);
        return std::make_unique<WelcomeScene>(app);
    });
    scenes.add(scene::MENU, [&app] { return std::make_unique<MenuScene>(app); });
    scenes.add(scene::PERSON, [&app] { return std::make_unique<PersonScene>(app); });
    scenes.add(scene::INFO, [&app] { return std::make_unique<InfoScene>(app); });
    scenes.add(scene::GAME1, [&app] { return std::make_unique<Game1Scene>(app); });
    scenes.add(scene::GAME2, [&app] { return std::make_unique<Game2Scene>(app, std::nullopt); });
    scenes.add(scene::GAME2_L, [&app] { return std::make_unique<Game2Scene>(app, Side::Left); });
    scenes.add(scene::GAME2_R, [&app] { return std::make_unique<Game2Scene>(app, Side::Right); });
    scenes.add(scene::GAME3, [&app] { return std::make_unique<Game3Scene>(app, std::nullopt); });
    scenes.add(scene::GAME3_L, [&app] { return std::make_unique<Game3Scene>(app, Side::Left); });
    scenes.add(scene::GAME3_R, [&app] { return std::make_unique<Game3Scene>(app, Side::Right); });
}

}  // namespace game
