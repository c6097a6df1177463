#include "game/scenes.h"

#include "game/scene/corner_scene.h"
#include "game/scene/info_scene.h"
#include "game/scene/menu_scene.h"
#include "game/scene/person_scene.h"
#include "game/scene/progress_scene.h"
#include "game/scene/resting_scene.h"
#include "game/scene/scene_names.h"
#include "game/scene/welcome_scene.h"
#include "game/startup.h"

namespace game {

void registerScenes(engine::App& app, Settings& settings, LevelTable table) {
    // Kept by the scenes, so the levels still record as the run's last
    // scene is left.
    auto progress = std::make_shared<Progress>(app.system(), deviceToday());
    for (Level& level : table) level.progress = progress;
    // Shared by the menu, the player selection and the level scenes' makers.
    auto levels = std::make_shared<const LevelTable>(std::move(table));
    engine::SceneManager& scenes = app.scenes();
    scenes.add(scene::WELCOME, [&app, &settings] {
        // The title is made once per run, on its first visit: the run's
        // start-up duties come just before it.
        runStartUpDuties(app, settings);
        return std::make_unique<WelcomeScene>(app);
    });
    scenes.add(scene::MENU, [&app, &settings, levels] { return std::make_unique<MenuScene>(app, settings, levels); });
    scenes.add(scene::PERSON,
               [&app, &settings, levels] { return std::make_unique<PersonScene>(app, settings, levels); });
    scenes.add(scene::INFO, [&app, &settings] { return std::make_unique<InfoScene>(app, settings); });
    scenes.add(scene::RESTING, [&app] { return std::make_unique<RestingScene>(app); });
    scenes.add(scene::CORNER,
               [&app, &settings, levels] { return std::make_unique<CornerScene>(app, settings, levels); });
    scenes.add(scene::PROGRESS,
               [&app, progress, levels] { return std::make_unique<ProgressScene>(app, *progress, levels); });
    for (const Level& level : *levels) {
        auto add = [&](const std::string& name, std::optional<Side> human) {
            if (name.empty()) return;
            scenes.add(name,
                       [&app, &settings, levels, &level, human] { return level.make(app, settings, level, human); });
        };
        add(level.scene, std::nullopt);
        add(level.sceneLeft, Side::Left);
        add(level.sceneRight, Side::Right);
    }
}

}  // namespace game
