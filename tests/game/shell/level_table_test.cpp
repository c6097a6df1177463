// The level table: every scene it names is registered and pings its
// level's event, and a level added by one entry (the tap-the-fruit level of
// the tests) is reached from the menu and played to its finish.

#include <gtest/gtest.h>

#include "engine/display/find.h"
#include "game/match/spoken_words.h"
#include "game_fixture.h"
#include "tap_fruit/tap_fruit_level.h"

namespace game {
namespace {

using testing::GameRun;

TEST(LevelTable, EveryLevelSceneIsRegisteredAndPingsItsOwnEvent) {
    for (const Level& level : testing::levelsWithTapFruit()) {
        for (const std::string& scene : {level.scene, level.sceneLeft, level.sceneRight}) {
            if (scene.empty()) continue;
            GameRun run({.levels = testing::levelsWithTapFruit()});
            run.start();
            ASSERT_TRUE(run.app->scenes().gotoScene(scene)) << scene;
            const auto urls = run.http->requestedUrls();
            ASSERT_FALSE(urls.empty()) << scene;
            EXPECT_NE(urls.back().find("DATA2=" + level.analyticsEvent + "&"), std::string::npos)
                << scene << ": " << urls.back();
        }
    }
}

TEST(LevelTable, ChoosingBearsPicksTheSceneOfTheEntry) {
    const LevelTable levels = builtInLevels();
    const Level* one = findLevel(levels, 1);
    const Level* three = findLevel(levels, 3);
    ASSERT_TRUE(one && three);
    EXPECT_EQ(one->sceneFor(true, true), "Scene.Game1");
    EXPECT_EQ(one->sceneFor(true, false), std::nullopt);  // level 1 is for two
    EXPECT_EQ(three->sceneFor(true, false), "SceneAI.Game3_L");
    EXPECT_EQ(three->sceneFor(false, true), "SceneAI.Game3_R");
    EXPECT_EQ(three->sceneFor(false, false), std::nullopt);
    EXPECT_EQ(findLevel(levels, 4), nullptr);
}

// The word channel says which fruit to tap; the left bear always has it.
std::string namedFruitTag(engine::App& app) {
    const std::string said = app.mixer().report(1).path;
    for (int fruit = 1; fruit <= FRUIT_KINDS; ++fruit) {
        if (fruitSound(englishWords(), fruit) != said) continue;
        for (const auto& o : engine::findObjects(app.display().stagePtr(), "@" + fruitButtonImage(fruit)))
            if (o->isShown() && o->value.starts_with("img_l_")) return o->value;
    }
    return "";
}

TEST(LevelTable, ALevelOfOneEntryIsReachedFromTheMenuAndPlayedToItsFinish) {
    GameRun run({.levels = testing::levelsWithTapFruit()});
    run.start();
    run.script({"wait 500", "tap img_start_btn", "tap img_t_card", "expect scene Scene.Person", "tap img_go_btn",
                "expect scene Scene.TapFruit", "wait 2700"});
    ASSERT_EQ(run.failed, 0);
    for (int point = 1; point <= 3; ++point) {
        const std::string tag = namedFruitTag(*run.app);
        ASSERT_FALSE(tag.empty()) << "point " << point;
        run.script({"tap " + tag, "wait 1200"});
    }
    run.script({"wait 4000", "expect img_c_finish_popup visible", "expect controls img_c_restart_btn img_c_exit_btn",
                "tap img_c_exit_btn", "expect scene Scene.Menu"});
    EXPECT_EQ(run.failed, 0);
    EXPECT_EQ(run.app->mixer().report(1).path.find("Audio/Fruit/"), 0u);
}

}  // namespace
}  // namespace game
