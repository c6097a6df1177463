// Nothing of a visit to a level outlives it: back in the level menu, the
// timers, frame handlers, key listeners, tweens and screen are what the
// menu had before the level was entered, whatever the level was doing.

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "tap_fruit/tap_fruit_level.h"

namespace game {
namespace {

using testing::GameRun;

struct Footprint {
    std::size_t timers, frames, keys, tweens, onStage;
    bool operator==(const Footprint&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Footprint& f) {
    return out << f.timers << " timers, " << f.frames << " frame handlers, " << f.keys << " key listeners, " << f.tweens
               << " tweens, " << f.onStage << " on the stage";
}

Footprint footprint(engine::App& app) {
    return {app.timers().activeCount(), app.frames().size(), app.keys().size(), app.tweens().activeCount(),
            app.display().stage().numChildren()};
}

TEST(LevelVisit, LeavingAnyLevelMidPlayLeavesNothingBehind) {
    // Every scene of every level, the one that lives only in the tests too.
    std::vector<std::string> scenes;
    for (const Level& level : testing::levelsWithTapFruit())
        for (const std::string& name : {level.scene, level.sceneLeft, level.sceneRight})
            if (!name.empty()) scenes.push_back(name);
    // Left during the intro, in live play with the robot thinking, and
    // with the pause popup open.
    const double leaveAt[] = {1000, 5000, 9000};
    for (const std::string& scene : scenes) {
        for (double ms : leaveAt) {
            GameRun run({.levels = testing::levelsWithTapFruit()});
            run.start();
            run.script({"wait 500", "tap img_start_btn"});
            ASSERT_EQ(run.app->scenes().current(), "Scene.Menu");
            run.app->advance(100);
            const Footprint before = footprint(*run.app);
            run.app->scenes().gotoScene(scene);
            run.app->advance(ms);
            if (ms > 8000) run.script({"key back"});
            run.app->scenes().gotoScene("Scene.Menu");
            run.app->runFrame();  // tweens of removed pictures are dropped at the next frame
            EXPECT_EQ(footprint(*run.app), before) << scene << " left after " << ms << " ms";
            EXPECT_FALSE(run.app->touches().multitouch()) << scene;
            run.app->advance(3000);  // nothing left over wakes up later
            EXPECT_EQ(footprint(*run.app), before) << scene << " left after " << ms << " ms, 3 s on";
        }
    }
}

}  // namespace
}  // namespace game
