// The age band a grown-up chose sets the levels' timing: level 2's robot's
// answer time, level 3's robot's think tick and bomb countdown, and level 1's
// thief's walk.

#include <gtest/gtest.h>

#include "level1/level1_run.h"
#include "level2/level2_run.h"
#include "level3/level3_run.h"

namespace game {
namespace {

// What one age band must produce: the name given to the run's setup and the timings the levels
// take from it. robotTickMs serves the robots of both level 2 and level 3.
struct Band {
    const char* name;
    double robotTickMs;
    int bombSeconds;
    double thiefStepMs;
};
// 7+ differs from 5-6 only in the robot's tick, 800 against 1000; its bomb and thief values are
// the same.
const Band BANDS[] = {{"3-4", 1500, 10, 750}, {"5-6", 1000, 7, 500}, {"7+", 800, 7, 500}};

TEST(AgePace, TheLevel2RobotAnswersAfterItsTicksOfTheBandsLength) {
    for (const Band& band : BANDS) {
        testing::Level2Run run("SceneAI.Game2_L", {.ageBand = band.name});
        run.skipIntro();
        const int terms = int(run.scene().question().terms.size());
        // One tick too many or too few moves the press by at least 800 ms, far outside the 20 ms
        // checked on either side.
        const double pressAt =
            testing::Level2Run::FIRST_QUESTION_MS + band.robotTickMs * Game2Computer::thinkTicksFor(terms, 0);
        run.until(pressAt - 20);
        EXPECT_FALSE(run.isShown("img_r_bingo")) << band.name;
        run.until(pressAt + 20);
        EXPECT_TRUE(run.isShown("img_r_bingo")) << band.name;
    }
}

TEST(AgePace, ForTheYoungestTheLevel2RobotStopsSpeedingUpAfterThreePoints) {
    for (const Band& band : BANDS) {
        testing::Level2Run run("SceneAI.Game2_L", {.ageBand = band.name});
        run.skipIntro();
        for (int point = 0; point < 4; ++point) run.scoreFor(Side::Left);
        ASSERT_EQ(run.scene().frame().score(Side::Left), 4) << band.name;
        const int terms = int(run.scene().question().terms.size());
        // After four points the count is held at 3 for 3-4, while the other bands use all 4. The
        // name is made a std::string because comparing two char pointers would compare addresses.
        const int counted = std::string(band.name) == "3-4" ? 3 : 4;
        EXPECT_EQ(run.scene().computer()->thinkTicks(), Game2Computer::thinkTicksFor(terms, counted)) << band.name;
    }
}

TEST(AgePace, Level3sBombCountdownAndRobotTickFollowTheBand) {
    for (const Band& band : BANDS) {
        testing::Level3Run two("Scene.Game3", {.ageBand = band.name});
        two.skipIntro();
        // Half a second after the first question is due the countdown must still show its full
        // number, 10 for 3-4.
        two.until(testing::Level3Run::FIRST_QUESTION_MS + 500);
        EXPECT_EQ(two.countdownShown(Side::Left), std::to_string(band.bombSeconds)) << band.name;

        testing::Level3Run robot("SceneAI.Game3_R", {.ageBand = band.name});
        robot.skipIntro();
        const Game3Computer* computer = robot.scene().computer();
        // Its first tick (a count or its press) comes one tick after it starts thinking.
        ASSERT_TRUE(robot.waitFor([&] { return computer->isThinking(); }));
        // Both moments are seen only between frames, so the tick is compared with a tolerance of
        // 20 ms.
        const double started = robot.now();
        ASSERT_TRUE(robot.waitFor([&] { return computer->tickCount() >= 1 || !computer->isThinking(); }));
        EXPECT_NEAR(robot.now() - started, band.robotTickMs, 20) << band.name;
    }
}

TEST(AgePace, TheLevel1ThiefTakesTenStepsOfTheBandsLength) {
    for (const Band& band : BANDS) {
        auto run = testing::Level1Run::withOneTerm(2, {.ageBand = band.name});
        ASSERT_TRUE(run);
        run->scene().thief().start(Side::Left);
        // For 3-4 the thief must still run at about 7450 ms and be done by 7550; for the other
        // bands at 4950 and 5050. A walk of nine or eleven steps would fail.
        run->wait(10 * band.thiefStepMs - 50);
        EXPECT_TRUE(run->scene().thief().isRunning()) << band.name;
        run->wait(100);
        EXPECT_FALSE(run->scene().thief().isRunning()) << band.name;
    }
}

}  // namespace
}  // namespace game
