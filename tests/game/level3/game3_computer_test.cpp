// Level 3 against the robot: when it presses, that it always presses the
// true button, how a pause leaves its thinking alone, and who wins.

#include <gtest/gtest.h>

#include "game/scene/pictures.h"
#include "level3/level3_run.h"

namespace game {
namespace {

using testing::Level3Run;
using testing::RunSetup;

// With the first question at 2100 ms and, say, three think ticks, the robot commits at 5100 ms,
// presses at 5600 ms, and its question goes at 6100 ms. The samples below stand close on either
// side of those moments, so a shift in one delay fails the check beside it.
TEST(Game3Computer, AgainstASilentPlayerTheRobotAnswersRightThrowsAndWinsWhenThePlayersCountdownRunsOut) {
    Level3Run run("SceneAI.Game3_R");
    run.until(300);
    EXPECT_DOUBLE_EQ(run.shown("img_c_ready")->x, W / 2) << "the robot's scene centres its intro";
    EXPECT_EQ(run.picture("img_l_hug_bear"), "Pic/AI/level03_l_robot_hugbears.png");
    EXPECT_EQ(run.picture("img_r_pass_bear"), "Pic/Game3/level03_r_passbears.png");
    run.skipIntro();
    const auto finger = run.shown("img_finger");
    ASSERT_TRUE(finger);
    EXPECT_DOUBLE_EQ(finger->x, 0.165 * W);
    EXPECT_DOUBLE_EQ(finger->y, 0.66 * H);
    EXPECT_DOUBLE_EQ(finger->rotation, 0);
    EXPECT_DOUBLE_EQ(finger->xScale, 0.7);
    EXPECT_DOUBLE_EQ(run.shown("img_c_arrow")->x, 0.39 * W);
    const int n = run.scene().computer()->thinkTicks();
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 6);
    const std::string right = run.answerTag(Side::Left, true);
    const std::string rightPicture = run.picture(right);
    // The tap has to reach its target, so that the missing pressed picture shows the question
    // ignoring the touch and not a tap that hit nothing.
    ASSERT_TRUE(run.tap(right));
    EXPECT_FALSE(run.exists("img_l_btn_over")) << "the robot's buttons take no touch";

    const double commit = Level3Run::FIRST_QUESTION_MS + 1000.0 * n;
    run.until(commit - 20);
    // In phase Pause the match may be paused. Committing moves it to None, where the back key is
    // still consumed but opens no popup, so a pause cannot fall between the decision and the
    // press.
    EXPECT_EQ(run.scene().frame().matchPhase(), MatchPhase::Pause);
    run.until(commit + 20);
    EXPECT_EQ(run.scene().frame().matchPhase(), MatchPhase::None);
    EXPECT_TRUE(run.backKey());
    EXPECT_FALSE(run.exists("img_c_pause_popup"));
    run.until(commit + 480);
    EXPECT_FALSE(run.exists("img_l_btn_over"));
    run.until(commit + 520);
    EXPECT_EQ(run.picture("img_l_btn_over"), pressed(rightPicture));
    EXPECT_NEAR(finger->y, run.shown(right)->y + 0.03 * H, 1e-6);
    EXPECT_FALSE(run.exists("img_c_arrow"));
    // After n think ticks the digit should be 7 - n, so 4 for n = 3. A player's touch clears the
    // digit at once, whereas the robot's stays up until its buttons go.
    const std::string shown = run.countdownShown(Side::Left);
    run.until(commit + 990);
    EXPECT_EQ(run.countdownShown(Side::Left), shown) << "paused with its digit kept";
    EXPECT_TRUE(run.isShown(right));
    run.until(commit + 1020);
    EXPECT_FALSE(run.exists(right));
    EXPECT_FALSE(run.exists("img_l_btn_over"));
    EXPECT_FALSE(finger->isVisible);
    EXPECT_EQ(run.countdownShown(Side::Left), "");
    run.until(commit + 1120);
    EXPECT_EQ(run.plays(channel::THROW), 1);

    // The player's question comes, touchable, and is never answered.
    ASSERT_TRUE(run.waitFor([&] { return run.isShown("img_r_number_btn"); }));
    EXPECT_DOUBLE_EQ(run.shown("img_c_arrow")->x, 0.61 * W);
    ASSERT_TRUE(run.waitFor([&] { return run.plays(channel::BOMB) == 1; }));
    EXPECT_DOUBLE_EQ(run.shown("bang_animation")->x, 0.72 * W);
    // The winner's pose follows the bomb sound by 1000 ms and the finish popup by 5000 ms. This
    // wait and the later one of 4200 ms reach 1100 and 5300 ms after the sound, just past both.
    run.wait(1100);
    EXPECT_EQ(run.picture("img_l_win_bear"), "Pic/AI/win_robot_bear_animation.png");
    EXPECT_DOUBLE_EQ(run.shown("img_l_win_bear")->x, 0.25 * W - 3);
    EXPECT_FALSE(run.exists("color_ribbon_animation"));
    EXPECT_EQ(run.plays(channel::LOSE), 1);
    EXPECT_EQ(run.plays(channel::WIN), 0);
    EXPECT_EQ(run.picture("img_r_lose_bear"), "Pic/Game3/level03_r_losebears.png");
    run.wait(4200);
    EXPECT_EQ(run.picture("img_c_finish_popup"), "Pic/Finish/gameover_rowin_rlose_popout.png");
    EXPECT_TRUE(run.noBearShown());

    // A restart: the robot starts again, finger shown, quicker this time.
    ASSERT_TRUE(run.tap("img_c_restart_btn"));
    // The pointer taken in the first match is still good here: a restart hides and shows the same
    // finger object.
    EXPECT_FALSE(finger->isVisible);
    const double restarted = run.now();
    run.until(restarted + Level3Run::FIRST_QUESTION_MS + 20);
    EXPECT_TRUE(finger->isVisible);
    EXPECT_DOUBLE_EQ(finger->y, 0.66 * H);
    EXPECT_LE(run.scene().computer()->thinkTicks(), 4);
    EXPECT_EQ(run.countdownShown(Side::Left), "7");
    // At most four ticks of 1000 ms and the 500 ms up to the press make 4500 ms from the question.
    // 20 ms of that are already gone, so 4600 ms is enough for the slowest draw.
    ASSERT_TRUE(run.waitFor([&] { return run.exists("img_l_btn_over"); }, 4600));
}

TEST(Game3Computer, WithSixThinkTicksTheRobotPressesSixAndAHalfSecondsAfterLandingAndAPauseCostsItNothing) {
    // The seed decides the robot's think ticks; take the first that draws six.
    for (std::uint64_t seed = 1; seed < 200; ++seed) {
        Level3Run run("SceneAI.Game3_L", RunSetup{.seed = seed});
        run.skipIntro();
        EXPECT_FALSE(run.isShown("img_finger"));
        run.until(Level3Run::FIRST_QUESTION_MS + 300);
        ASSERT_TRUE(run.answer(Side::Left, true));
        ASSERT_TRUE(run.waitFor([&] { return run.scene().computer()->isThinking(); }));
        // The ticks are already drawn when thinking starts, so an unsuitable seed is dropped here,
        // before the timed checks begin.
        if (run.scene().computer()->thinkTicks() != 6) continue;
        const double landed = run.now();
        const auto finger = run.shown("img_finger");
        ASSERT_TRUE(finger);
        EXPECT_DOUBLE_EQ(finger->x, 0.845 * W);
        EXPECT_DOUBLE_EQ(finger->rotation, 60);

        // The finger sweeps down and back up along the buttons.
        run.until(landed + 2000);
        EXPECT_NEAR(finger->y, 0.86 * H, 10);
        run.until(landed + 2500);
        const double pausedAt = run.now();
        ASSERT_TRUE(run.tap("img_c_stop"));
        ASSERT_TRUE(run.isShown("img_c_pause_popup"));
        run.wait(10000);
        // Two whole ticks fit in the 2500 ms since landing. The count is read after ten seconds of
        // pause, so a tick that ran on through the pause would show.
        EXPECT_EQ(run.scene().computer()->tickCount(), 2);
        ASSERT_TRUE(run.tap(run.answerTag(Side::Right, true)));
        ASSERT_TRUE(run.tap("img_c_continue_btn"));
        const double lost = run.now() - pausedAt;
        EXPECT_FALSE(run.exists("img_r_btn_over")) << "still untouchable after continue";

        // Six ticks of 1000 ms and 500 ms for the finger make 6500 ms, moved on by the time spent
        // paused. With 10000 ms lost, the press is due 16500 ms after landing and the commitment
        // 500 ms before it.
        const double press = landed + lost + 6500;
        run.until(press - 500 + 20);
        EXPECT_EQ(run.scene().frame().matchPhase(), MatchPhase::None) << "committed";
        EXPECT_FALSE(run.isShown("img_c_stop"));
        EXPECT_TRUE(run.backKey());
        EXPECT_FALSE(run.exists("img_c_pause_popup"));
        run.until(press - 20);
        EXPECT_FALSE(run.exists("img_r_btn_over"));
        // Six of the seven seconds are used up, so the digit is 7 - 6 = 1, the lowest at which the
        // robot can still press. It goes with the buttons 100 ms after the press.
        EXPECT_EQ(run.countdownShown(Side::Right), "1");
        run.until(press + 20);
        EXPECT_EQ(run.picture("img_r_btn_over"), pressed(run.picture(run.answerTag(Side::Right, true))));
        run.until(press + 80);
        EXPECT_EQ(run.countdownShown(Side::Right), "1");
        run.until(press + 120);
        EXPECT_EQ(run.countdownShown(Side::Right), "");
        EXPECT_FALSE(run.exists("img_r_number_btn"));
        EXPECT_FALSE(finger->isVisible);
        run.wait(1100);
        EXPECT_TRUE(run.isShown("img_l_number_btn"));
        EXPECT_EQ(run.plays(channel::BOMB), 0) << "the robot's countdown never ran out";
        EXPECT_FALSE(run.exists("img_c_arrow")) << "the third question has no hint";
        return;
    }
    // The loop returns from inside once a seed fits. Without this line the test would pass with
    // nothing checked if no seed did.
    FAIL() << "no seed drew six think ticks";
}

// Plays SceneAI.Game3_L: the player answers its first question late, and
// its second when the clock shows `answerAtClock` (0: at once). Returns the
// robot's think ticks for the second landing on it, or 0 if play went
// otherwise.
int playToTheSecondRobotTurn(Level3Run& run, int answerAtClock) {
    run.skipIntro();
    // 6500 ms into a countdown of 7000 ms is late but still in time. It uses up six seconds of the
    // match clock, which brings the low readings needed later within reach.
    run.until(Level3Run::FIRST_QUESTION_MS + 6500);
    if (!run.answer(Side::Left, true)) return 0;
    if (!run.waitFor([&] { return run.isShown("img_r_number_btn"); })) return 0;
    if (!run.waitFor([&] { return run.isShown("img_l_number_btn"); })) return 0;
    // The limit stays under the 7000 ms after which the player's own countdown would explode. A
    // clock value too far off therefore gives 0, and the caller tries the next seed.
    if (answerAtClock > 0 && !run.waitFor([&] { return run.scene().matchClock() == answerAtClock; }, 6900)) return 0;
    if (!run.answer(Side::Left, true)) return 0;
    if (!run.waitFor([&] { return run.scene().computer()->isThinking(); })) return 0;
    return run.scene().computer()->thinkTicks();
}

TEST(Game3Computer, CommittingWithTheClockAtOneTheRobotNeverPressesAndThePlayerWins) {
    // The robot's draws do not depend on timing, so a first run with a
    // seed tells when to answer in a second run to bring its commitment
    // to the clock's last second.
    for (std::uint64_t seed = 1; seed < 100; ++seed) {
        int n = 0;
        {
            Level3Run probe("SceneAI.Game3_L", RunSetup{.seed = seed});
            // Answering at once is enough here, since just the number of ticks is wanted. The
            // enclosing block ends this run before the second one starts.
            n = playToTheSecondRobotTurn(probe, 0);
        }
        if (n == 0) continue;
        Level3Run run("SceneAI.Game3_L", RunSetup{.seed = seed});
        // The clock stands still during the throw and then loses a second per think tick. For n =
        // 3 the player answers at 4, and three ticks later the clock reads 1 as the robot commits.
        // A result other than n means the second run went differently, and the seed is skipped.
        if (playToTheSecondRobotTurn(run, n + 1) != n) continue;
        ASSERT_TRUE(run.waitFor([&] { return run.scene().computer()->tickCount() == n; }));
        EXPECT_EQ(run.scene().matchClock(), 1);
        EXPECT_EQ(run.scene().frame().matchPhase(), MatchPhase::None);
        ASSERT_TRUE(run.waitFor([&] { return run.plays(channel::BOMB) == 1; }));
        EXPECT_FALSE(run.exists("img_r_btn_over")) << "it never pressed";
        EXPECT_EQ(run.plays(channel::THROW), 3) << "two by the player, one by the robot";
        EXPECT_DOUBLE_EQ(run.shown("bang_animation")->x, 0.72 * W);
        run.wait(1100);
        EXPECT_TRUE(run.isShown("color_ribbon_animation"));
        EXPECT_EQ(run.plays(channel::WIN), 1);
        EXPECT_EQ(run.picture("img_r_lose_bear"), "Pic/AI/level03_r_robot_losebears.png");
        run.wait(4200);
        EXPECT_EQ(run.picture("img_c_finish_popup"), "Pic/Finish/gameover_bwin_rolose_popout.png");
        return;
    }
    FAIL() << "no seed let the robot commit at the clock's last second";
}

TEST(Game3Computer, TheRobotPressesOnTheFrameItsFingerArrives) {
    for (const char* scene : {"SceneAI.Game3_R", "SceneAI.Game3_L"}) {
        Level3Run run(scene);
        run.skipIntro();
        const Side robot = std::string(scene) == "SceneAI.Game3_R" ? Side::Left : Side::Right;
        // On the left the robot holds the bomb from the start. On the right it gets its turn after
        // the player has thrown, so the player has to answer first.
        if (robot == Side::Right) {
            ASSERT_TRUE(run.answer(Side::Left, true));
        }
        ASSERT_TRUE(run.waitFor([&] { return run.scene().computer()->isThinking(); }));
        ASSERT_TRUE(run.waitFor([&] { return !run.scene().computer()->isThinking(); }));  // committed
        const auto finger = run.shown("img_finger");
        const double target = run.shown(run.answerTag(robot, true))->y + 0.03 * H;
        // Stepping frame by frame ties the press to the very frame in which the finger reaches its
        // target, which a wait in milliseconds could miss by a frame. The time limit inside keeps
        // the loop from running forever if the finger never gets there.
        while (std::abs(finger->y - target) > 1e-6) {
            EXPECT_FALSE(run.exists(sideTag(robot, "btn_over"))) << scene << ": pressed before the finger is there";
            run.app->runFrame();
            ASSERT_LT(run.now(), 30000);
        }
        EXPECT_TRUE(run.exists(sideTag(robot, "btn_over"))) << scene << ": not pressed as the finger arrives";
    }
}

}  // namespace
}  // namespace game
