// The title's animation: the opening timeline, the wobble and the peek
// loop, and leaving nothing behind.

#include <gtest/gtest.h>

#include "engine/display/find.h"
#include "game/scene/welcome_scene.h"
#include "game_fixture.h"

namespace game {
namespace {

using testing::GameRun;

TEST(TitleTest, WobbleSwingsOutToThirtyDegreesAndBack) {
    const double expected[] = {0, -5, -10, -15, -20, -25, -30, -25, -20, -15, -10, -5, 0, -5};
    for (int n = 0; n < 14; ++n) EXPECT_DOUBLE_EQ(WelcomeScene::wobbleRotation(n), expected[n]) << n;
}

TEST(TitleTest, TheOpeningTimelineBringsEachCharacterOnItsTick) {
    GameRun run;
    run.start();
    EXPECT_SCRIPT_PASSES(run, {
                                  "expect img_peek_b_bear at 144 1500",
                                  "wait 1750",  // tick 12 plus the 500 ms rise
                                  "expect img_peek_b_bear at 144 998.4",
                                  "wait 1000",  // tick 20: back below the edge
                                  "expect img_peek_b_bear at 144 1500",
                                  "wait 2300",  // tick 45 and its rise
                                  "expect img_peek_r_bear at 816 998.4",
                                  "wait 2400",  // tick 74: the start button hides and shrinks
                                  "expect img_start_btn hidden",
                                  "wait 600",  // tick 75 and 500 ms on
                                  "expect img_start_btn visible",
                                  "expect img_peek_b_bear at 144 1024",
                                  "expect img_peek_r_bear at 816 1024",
                                  "expect img_peek_thief at 86.4 307.2",
                                  "expect img_peek_robot at 844.8 345.6",
                              });
    auto start = engine::findTopmostShown(run.app->display().stagePtr(), "img_start_btn");
    ASSERT_TRUE(start);
    EXPECT_DOUBLE_EQ(start->xScale, 1);
}

TEST(TitleTest, StartDuringTheWaitForThePeekLoopLeavesNoTimerBehind) {
    GameRun run;
    run.start();
    run.app->advance(9500);  // after tick 90, before the loop starts at 10.3 s
    EXPECT_SCRIPT_PASSES(run, {"tap img_start_btn", "expect scene Scene.Menu"});
    EXPECT_EQ(run.app->timers().activeCount(), 0u);
    run.app->advance(5000);
    EXPECT_EQ(run.app->timers().activeCount(), 0u);
}

TEST(TitleTest, ThePeekLoopShowsOneCharacterEveryCycle) {
    GameRun run;
    run.start();
    run.app->advance(10300 + 100 + 600);  // the loop's first tick, then the 500 ms peek
    int shownIn = 0;
    for (const char* tag : {"img_peek_b_bear", "img_peek_r_bear", "img_peek_thief", "img_peek_robot"}) {
        auto o = engine::findTopmostShown(run.app->display().stagePtr(), tag);
        ASSERT_TRUE(o) << tag;
        const engine::Point p = o->localToContent({0, 0});
        if (p.x > 0 && p.x < 960 && p.y < 1280) ++shownIn;
    }
    EXPECT_EQ(shownIn, 1);
}

}  // namespace
}  // namespace game
