// The road through the menu screens: every switch, the back key on each
// screen, multitouch, and the start-up duties once per run.

#include <gtest/gtest.h>

#include "engine/system/system.h"
#include "game_fixture.h"
#include "lib/pemlo/appInfo/app_info.h"

namespace game {
namespace {

using testing::GameRun;

// Stands in for a game scene, so Go has somewhere to go.
class Placeholder : public engine::Scene {};

// Info is entered from three screens and each time returns to the one it came from, by the back
// key or by its button. The level 1 card shows the notice picture, and the level 2 card hides it
// along with Go, since no bear has been chosen yet.
TEST(ShellRoadTest, TitleMenuPersonInfoAndBackWithTheBackKey) {
    GameRun run;
    run.start();
    EXPECT_SCRIPT_PASSES(run, {
                                  "expect scene Scene.Welcome",
                                  "tap img_start_btn",
                                  "expect scene Scene.Menu",
                                  "tap img_c_card",
                                  "expect scene Scene.Person",
                                  "expect img_game1_word visible",
                                  "key back",
                                  "expect scene Scene.Menu",
                                  "tap img_l_card",
                                  "expect img_game1_word hidden",
                                  "expect img_go_btn hidden",
                                  "tap img_info_btn",
                                  "expect scene Scene.Info",
                                  "key back",
                                  "expect scene Scene.Person",
                                  "expect img_go_btn hidden",  // a fresh screen: no bear chosen
                                  "tap img_back_btn",
                                  "expect scene Scene.Menu",
                                  "tap img_info_btn",
                                  "tap img_back_btn",
                                  "expect scene Scene.Menu",
                                  "key back",
                                  "expect scene Scene.Welcome",
                                  "tap img_info_btn",
                                  "expect scene Scene.Info",
                                  "key back",
                                  "expect scene Scene.Welcome",
                              });
    // Several back keys have been pressed by now, each on a screen that has somewhere to return
    // to, so none may have asked for an exit.
    EXPECT_FALSE(run.app->exitRequested());
    run.script({"key back"});
    EXPECT_TRUE(run.app->exitRequested());  // only the title's back key ends the run
}

// The same key on the same screen ends an ordinary run. Here the scene has to stay and no exit may
// be requested, even after a further wait.
TEST(ShellRoadTest, InAKioskRunTheTitlesBackKeyDoesNothing) {
    GameRun run({.kiosk = true});
    run.start();
    EXPECT_SCRIPT_PASSES(run, {"wait 500", "key back", "wait 100", "expect scene Scene.Welcome"});
    EXPECT_FALSE(run.app->exitRequested());
}

TEST(ShellRoadTest, CardsStartTheirLevelsAndInfoKeepsTheLevel) {
    struct Case {
        const char* card;
        int level;
    };
    // The cards do not follow the order of the levels: left is 2, centre is 1 and right is 3.
    for (const Case& c : {Case{"img_l_card", 2}, Case{"img_c_card", 1}, Case{"img_r_card", 3}}) {
        GameRun run;
        run.start();
        run.app->scenes().gotoScene("Scene.Menu");
        // Info is opened and closed between choosing the card and checking, so the level has to
        // survive a round trip that builds the person screen anew.
        run.script({std::string("tap ") + c.card, "tap img_info_btn", "key back"});
        EXPECT_EQ(run.app->scenes().current(), "Scene.Person") << c.card;
        // The level came back: level 1 shows its notice, the others do not.
        const auto printed =
            run.script({c.level == 1 ? "expect img_game1_word visible" : "expect img_game1_word hidden"});
        EXPECT_EQ(run.failed, 0) << c.card << ::testing::PrintToString(printed);
    }
}

TEST(ShellRoadTest, GoRoutesByTheChosenBearsAndSilencesTheMenuMusic) {
    struct Case {
        const char* card;
        std::vector<const char*> bears;
        const char* scene;
    };
    // Level 1 needs no choice. For the other two, both bears lead to the two-player scene, and a
    // single bear leads to the SceneAI one whose ending names the chosen side: the right card with
    // the left bear gives SceneAI.Game3_L.
    const Case cases[] = {
        {"img_c_card", {}, "Scene.Game1"},
        {"img_l_card", {"img_l_bear_over", "img_r_bear_over"}, "Scene.Game2"},
        {"img_r_card", {"img_l_bear_over", "img_r_bear_over"}, "Scene.Game3"},
        {"img_l_card", {"img_l_bear_over"}, "SceneAI.Game2_L"},
        {"img_l_card", {"img_r_bear_over"}, "SceneAI.Game2_R"},
        {"img_r_card", {"img_l_bear_over"}, "SceneAI.Game3_L"},
        {"img_r_card", {"img_r_bear_over"}, "SceneAI.Game3_R"},
    };
    for (const Case& c : cases) {
        GameRun run;
        for (const char* name : {"Scene.Game1", "Scene.Game2", "Scene.Game3", "SceneAI.Game2_L", "SceneAI.Game2_R",
                                 "SceneAI.Game3_L", "SceneAI.Game3_R"})
            if (!run.app->scenes().has(name))
                run.app->scenes().add(name, [] { return std::make_unique<Placeholder>(); });
        run.start();
        std::vector<std::string> lines = {"tap img_start_btn", std::string("tap ") + c.card};
        // Adds one tap for each chosen bear and none for level 1, where Go is tapped straight
        // after the card.
        for (const char* bear : c.bears) lines.push_back(std::string("tap ") + bear);
        lines.push_back("tap img_go_btn");
        lines.push_back(std::string("expect scene ") + c.scene);
        // The menu music is silenced by volume, not stopped: channel 7 must still be playing, at
        // volume 0.
        lines.push_back("expect channel 7 playing");
        lines.push_back("expect channel 7 volume 0");
        EXPECT_SCRIPT_PASSES(run, lines);
    }
}

TEST(ShellRoadTest, ChoosingAndUnchoosingMovesTheBackButton) {
    GameRun run;
    run.start();
    // With no bear chosen there is no Go button and back stands at x 480. Choosing one shows Go
    // and moves back to x 360; tapping the shown bear undoes both. The choice is made on
    // img_r_bear_over and undone on img_r_bear.
    EXPECT_SCRIPT_PASSES(run, {
                                  "goto Scene.Person data=3",
                                  "expect img_back_btn at 480 1062.4",
                                  "tap img_r_bear_over",
                                  "expect channel 12 playing",
                                  "expect img_r_bear visible",
                                  "expect img_go_btn visible",
                                  "expect img_back_btn at 360 1062.4",
                                  "tap img_r_bear",
                                  "expect img_r_bear hidden",
                                  "expect img_go_btn hidden",
                                  "expect img_back_btn at 480 1062.4",
                              });
    // Level 1 is locked: touching a bear changes nothing and plays nothing.
    EXPECT_SCRIPT_PASSES(
        run, {"goto Scene.Person data=1", "tap img_l_bear", "expect img_l_bear visible", "expect channel 11 stopped",
              "expect img_go_btn visible", "expect img_back_btn at 360 1062.4"});
}

TEST(ShellRoadTest, MultitouchIsOffOnEveryMenuScreenAndInfoLeavesIt) {
    GameRun run;
    run.start();
    for (const char* scene : {"Scene.Welcome", "Scene.Menu", "Scene.Person"}) {
        // Switched on again before every scene. Otherwise the first screen would leave it off and
        // the later ones would pass without doing anything themselves.
        run.app->touches().setMultitouch(true);
        run.app->scenes().gotoScene(scene, {{"data", 2}});
        EXPECT_FALSE(run.app->touches().multitouch()) << scene;
    }
    run.app->touches().setMultitouch(true);
    // Info receives its level under "data1", not "data" as the person screen does, and must leave
    // the setting as it found it.
    run.app->scenes().gotoScene("Scene.Info", {{"data1", 2}});
    EXPECT_TRUE(run.app->touches().multitouch());
}

TEST(ShellRoadTest, StartUpRunsOncePerRunAndTheLaunchCountRisesEachRun) {
    // The launch count is carried from run to run by this folder. With a new one for each launch
    // the second run would count 1 again.
    const std::string documents = engine::testing::freshDocumentsFolder();
    for (int launch = 1; launch <= 2; ++launch) {
        GameRun run({.documents = documents});
        run.start();
        EXPECT_EQ(lib::pemlo::AppInfo::launchTimes(), launch);
        // Returns to the title twice within one run. Showing the title again must not repeat the
        // start-up duties, so the count below is still the same.
        EXPECT_SCRIPT_PASSES(
            run, {"tap img_start_btn", "key back", "expect scene Scene.Welcome", "tap img_start_btn", "key back"});
        EXPECT_EQ(lib::pemlo::AppInfo::launchTimes(), launch);
        // The music was started once and never again.
        int plays = 0;
        // Looks through the recorded calls on the music channel rather than its present state,
        // since a second Play would leave the channel playing just the same.
        for (const auto& call : run.app->mixer().callsOn(7))
            if (call.operation == engine::MixerOperation::Play) ++plays;
        EXPECT_EQ(plays, 1);
        // Finishes this run before the next launch opens the same documents folder.
        run.app->finish();
    }
}

}  // namespace
}  // namespace game
