// Level 2 against the robot: when it presses, how a wrong answer hurries
// it, how pauses leave its thinking alone, and how a match ends.

#include <gtest/gtest.h>

#include "level2/level2_run.h"

namespace game {
namespace {

using testing::Level2Run;

// The question posed at `posed` is pressed by the robot at this time, when
// nothing hurries or pauses it (the ticker's first tick of a visit comes
// a full second after the first question).
double firstPressAt(Level2Run& run) {
    const int terms = int(run.scene().question().terms.size());
    // Worked for a score of 0 and for the first question: one term takes 7 ticks, which puts the
    // press at 2100 + 7000 = 9100 ms, and three terms take 11, which puts it at 13100 ms.
    return Level2Run::FIRST_QUESTION_MS + 1000.0 * Game2Computer::thinkTicksFor(terms, 0);
}

TEST(Game2Computer, ThinkTicksShrinkWithTheHumansScoreAndGrowWithTheTerms) {
    // Rows are the human's score from 0 to 4, columns one to three terms. A point takes one tick
    // off and a further term adds two: score 4 with three terms gives 7 + 4 - 4 = 7.
    const int expected[5][3] = {{7, 9, 11}, {6, 8, 10}, {5, 7, 9}, {4, 6, 8}, {3, 5, 7}};
    for (int score = 0; score < 5; ++score)
        for (int terms = 1; terms <= 3; ++terms)
            EXPECT_EQ(Game2Computer::thinkTicksFor(terms, score), expected[score][terms - 1]);
}

TEST(Game2Computer, PressesTheRightAnswerAtThinkTicksWhileTheFingerHops) {
    Level2Run run("SceneAI.Game2_L");
    run.skipIntro();
    const double pressAt = firstPressAt(run);
    const std::string right = run.answerTag(Side::Right, true);
    EXPECT_TRUE(run.isShown("img_finger_yes"));
    EXPECT_FALSE(run.isShown("img_finger_no"));
    EXPECT_DOUBLE_EQ(run.shown("img_finger_yes")->x, 0.72 * W);
    EXPECT_DOUBLE_EQ(run.shown("img_finger_yes")->y, 0.85 * H - 10);
    EXPECT_DOUBLE_EQ(run.shown("img_finger_yes")->xScale, 0.7);
    // The finger starts on yes and changes button at each tick. Ticks fall 1000 ms apart, counted
    // from the question, so 10 ms past the first it is on no, and 10 ms past the second it is back
    // on yes.
    run.until(Level2Run::FIRST_QUESTION_MS + 1010);
    EXPECT_TRUE(run.isShown("img_finger_no"));
    EXPECT_FALSE(run.isShown("img_finger_yes"));
    EXPECT_DOUBLE_EQ(run.shown("img_finger_no")->x, 0.91 * W);
    run.until(Level2Run::FIRST_QUESTION_MS + 2010);
    EXPECT_TRUE(run.isShown("img_finger_yes"));

    // The robot's buttons never take a touch.
    ASSERT_TRUE(run.tap(right));
    EXPECT_FALSE(run.isShown("img_r_bingo"));

    run.until(pressAt - 20);
    EXPECT_FALSE(run.isShown("img_r_bingo"));
    EXPECT_TRUE(run.isShown("img_l_yes_btn"));
    run.until(pressAt + 20);
    EXPECT_TRUE(run.isShown("img_r_bingo"));
    EXPECT_TRUE(run.isShown(right + "_over"));
    // The think ticks for a score of 0 are 7, 9 or 11, all odd, and an odd number of hops ends on
    // no. When the right answer is yes, the press must therefore set the finger on the button
    // itself.
    EXPECT_TRUE(run.isShown(right == "img_r_yes_btn" ? "img_finger_yes" : "img_finger_no"));
    EXPECT_EQ(run.picture(right == "img_r_yes_btn" ? "img_r_bear_yes" : "img_r_bear_no"),
              right == "img_r_yes_btn" ? "Pic/AI/level02_r_robot_yes.png" : "Pic/AI/level02_r_robot_no.png");
    EXPECT_EQ(run.picture("img_r_score"), "Pic/Number/score_1.png");
    EXPECT_EQ(run.plays(channel::RIGHT), 1);
    EXPECT_FALSE(run.isShown("img_l_yes_btn")) << "the player can no longer answer";
    EXPECT_EQ(run.scene().frame().matchPhase(), MatchPhase::None);
    EXPECT_FALSE(run.exists("img_c_arrow"));

    // The pressed look lasts 500 ms, then it goes together with the button and the finger. The
    // next question follows 1100 ms after the press and gives the player's buttons back.
    run.until(pressAt + 480);
    EXPECT_TRUE(run.isShown(right + "_over"));
    run.until(pressAt + 520);
    EXPECT_FALSE(run.isShown(right + "_over"));
    EXPECT_FALSE(run.isShown(right));
    EXPECT_FALSE(run.isShown("img_finger_yes"));
    EXPECT_FALSE(run.isShown("img_finger_no"));
    run.until(pressAt + 1080);
    EXPECT_FALSE(run.isShown("img_l_yes_btn"));
    run.until(pressAt + 1120);
    EXPECT_TRUE(run.isShown("img_l_yes_btn"));
    EXPECT_TRUE(run.isShown("img_finger_yes"));
    EXPECT_FALSE(run.isShown("img_r_bingo"));
}

TEST(Game2Computer, AWrongAnswerHurriesTheRobotToTwoTicksButNoCloserThanPlanned) {
    {
        Level2Run run("SceneAI.Game2_L");
        run.skipIntro();
        // Given 20 ms after the question, before any tick, the wrong answer replaces a plan of at
        // least 7 ticks by one of two, so the press is due at 2100 + 2000 = 4100 ms.
        ASSERT_TRUE(run.answer(Side::Left, false));
        EXPECT_EQ(run.plays(channel::WRONG), 1);
        run.until(Level2Run::FIRST_QUESTION_MS + 1990);
        EXPECT_FALSE(run.isShown("img_r_bingo"));
        EXPECT_TRUE(run.isShown("img_finger_no")) << "it keeps thinking visibly";
        EXPECT_FALSE(run.exists("img_c_arrow"));
        run.until(Level2Run::FIRST_QUESTION_MS + 2010);
        EXPECT_TRUE(run.isShown("img_r_bingo"));
        EXPECT_EQ(run.picture("img_l_score"), "Pic/Number/score_0.png");
        // The next question comes 1.1 s after the press and cuts the speech.
        run.until(Level2Run::FIRST_QUESTION_MS + 3120);
        EXPECT_TRUE(run.isShown("img_l_yes_btn"));
        EXPECT_FALSE(run.isShown("lbl_question"));
    }
    {
        Level2Run run("SceneAI.Game2_R");
        run.skipIntro();
        const double pressAt = firstPressAt(run);
        run.until(pressAt - 1500);  // tick think ticks - 1 has gone
        // At 1.5 s before the planned press two ticks are still to come, one at pressAt - 1000 and
        // one at pressAt itself. Two ticks from here is the planned moment, so the hurry changes
        // nothing.
        ASSERT_TRUE(run.answer(Side::Right, false));
        run.until(pressAt - 20);
        EXPECT_FALSE(run.isShown("img_l_bingo"));
        run.until(pressAt + 20);
        EXPECT_TRUE(run.isShown("img_l_bingo"));
    }
}

TEST(Game2Computer, APauseKeepsTheThinkCounter) {
    Level2Run run("SceneAI.Game2_L");
    run.skipIntro();
    const double pressAt = firstPressAt(run);
    // Half way between the first tick and the second, so the counter stands at 1 and 500 ms of the
    // running tick are still to come.
    run.until(Level2Run::FIRST_QUESTION_MS + 1500);
    const double pausedAt = run.now();
    ASSERT_TRUE(run.tap("img_r_stop")) << "the robot's stop button works too";
    ASSERT_TRUE(run.isShown("img_c_pause_popup"));
    EXPECT_EQ(run.scene().computer()->thinkCounter(), 1);
    // Longer than the longest plan of 11 ticks: a counter that ran on behind the popup would have
    // pressed by now.
    run.wait(30000);
    EXPECT_EQ(run.scene().computer()->thinkCounter(), 1);
    EXPECT_FALSE(run.isShown("img_r_bingo"));
    // The player's buttons take nothing while paused.
    ASSERT_TRUE(run.answer(Side::Left, true));
    EXPECT_FALSE(run.isShown("img_l_bingo"));
    ASSERT_TRUE(run.tap("img_c_continue_btn"));
    const double lost = run.now() - pausedAt;
    // The whole plan moves by the length of the pause. Were the interrupted tick started over on
    // continue, the press would come 500 ms late and miss the 20 ms window.
    run.until(pressAt + lost - 20);
    EXPECT_FALSE(run.isShown("img_r_bingo"));
    run.until(pressAt + lost + 20);
    EXPECT_TRUE(run.isShown("img_r_bingo"));
}

TEST(Game2Computer, TheHumansRightAnswerStopsTheRobot) {
    Level2Run run("SceneAI.Game2_R");
    run.skipIntro();
    // One tick has gone by when the player answers, so the counter of 0 found after the next
    // question shows a real reset.
    run.wait(1500);
    ASSERT_TRUE(run.answer(Side::Right, true));
    EXPECT_FALSE(run.isShown("img_finger_yes"));
    EXPECT_FALSE(run.isShown("img_finger_no"));
    EXPECT_FALSE(run.isShown("img_l_yes_btn"));
    EXPECT_FALSE(run.isShown("img_l_no_btn"));
    EXPECT_TRUE(run.backKey());
    EXPECT_FALSE(run.exists("img_c_pause_popup"));
    // Between two players the controls stay live for another 100 ms after the answer; against the
    // robot they are already dead after 20.
    run.wait(20);
    EXPECT_FALSE(run.scene().frame().controlsLive()) << "inert at once against the robot";
    run.wait(700);
    // The next question: the robot thinks from 0 again and presses at its
    // think ticks for a player with one point.
    EXPECT_TRUE(run.isShown("img_finger_yes"));
    EXPECT_DOUBLE_EQ(run.shown("img_finger_yes")->x, 0.22 * W);
    EXPECT_EQ(run.scene().computer()->thinkCounter(), 0);
    EXPECT_EQ(run.scene().computer()->thinkTicks(),
              Game2Computer::thinkTicksFor(int(run.scene().question().terms.size()), 1));
    EXPECT_EQ(run.picture("img_r_score"), "Pic/Number/score_1.png");
    EXPECT_EQ(run.picture("img_l_score"), "Pic/Number/score_0.png");
}

TEST(Game2Computer, ThePlayerWhoNeverAnswersLosesFiveToNilToTheRobot) {
    struct Case {
        const char* scene;
        Side human;
        const char* popup;
    };
    for (const Case& c : {Case{"SceneAI.Game2_L", Side::Left, "Pic/Finish/gameover_rowin_blose_popout.png"},
                          Case{"SceneAI.Game2_R", Side::Right, "Pic/Finish/gameover_rowin_rlose_popout.png"}}) {
        Level2Run run(c.scene);
        const Side robot = other(c.human);
        EXPECT_TRUE(run.isShown(sideTag(c.human, "music_btn")));
        EXPECT_FALSE(run.exists(sideTag(robot, "music_btn")));
        EXPECT_FALSE(run.exists(sideTag(robot, "music_board")));
        EXPECT_EQ(run.picture(sideTag(robot, "bear")), "Pic/AI/level02_robot_bear.png");
        run.skipIntro();
        while (!run.exists(sideTag(robot, "win_bear")) && run.now() < 120000) run.wait(100);
        // The loop also ends at 120 s, so this tells a win from a timeout. The human stays at 0,
        // so a question takes at most 11 ticks and five of them about a minute.
        ASSERT_TRUE(run.exists(sideTag(robot, "win_bear")));
        EXPECT_EQ(run.picture(sideTag(robot, "win_bear")), "Pic/AI/win_robot_bear_animation.png");
        EXPECT_EQ(run.picture(sideTag(c.human, "lose_bear")),
                  c.human == Side::Left ? "Pic/AllUse/lose_b_bear01.png" : "Pic/AllUse/lose_r_bear01.png");
        EXPECT_FALSE(run.exists("color_ribbon_animation"));
        EXPECT_EQ(run.plays(channel::LOSE), 1);
        EXPECT_EQ(run.plays(channel::WIN), 0);
        EXPECT_EQ(run.plays(channel::RIGHT), 5);
        EXPECT_FALSE(run.isShown("img_finger_yes"));
        run.wait(4000);
        EXPECT_EQ(run.picture("img_c_finish_popup"), c.popup);
        EXPECT_EQ(run.picture(sideTag(robot, "score")), "Pic/Number/score_5.png");
        EXPECT_EQ(run.picture(sideTag(c.human, "score")), "Pic/Number/score_0.png");
        run.wait(30000);
        EXPECT_EQ(run.plays(channel::RIGHT), 5) << "the robot stops with the match";
    }
}

TEST(Game2Computer, WhenThePlayerWinsTheRibbonAndTheWinSoundComeAndRestartThinksAfresh) {
    Level2Run run("SceneAI.Game2_R");
    run.skipIntro();
    // Each round spends 720 ms, 20 past the arrival of the next question, so the next call finds
    // live buttons. Even the shortest plan, 3 ticks, takes longer, so the robot never gets to
    // press.
    for (int i = 0; i < 5; ++i) run.scoreFor(Side::Right);
    EXPECT_TRUE(run.isShown("img_r_win_bear"));
    EXPECT_TRUE(run.isShown("color_ribbon_animation"));
    EXPECT_EQ(run.picture("img_l_lose_bear"), "Pic/AI/lose_robot_bear.png");
    EXPECT_EQ(run.plays(channel::WIN), 1);
    EXPECT_EQ(run.plays(channel::LOSE), 0);
    run.wait(4000);
    EXPECT_EQ(run.picture("img_c_finish_popup"), "Pic/Finish/gameover_rwin_rolose_popout.png");
    ASSERT_TRUE(run.tap("img_c_restart_btn"));
    // The intro runs again after a restart, so 2110 ms is 10 past the posing of the first
    // question.
    run.wait(2110);
    ASSERT_TRUE(run.isShown("img_finger_yes"));
    const int terms = int(run.scene().question().terms.size());
    EXPECT_EQ(run.scene().computer()->thinkTicks(), Game2Computer::thinkTicksFor(terms, 0));
    run.wait(1000.0 * Game2Computer::thinkTicksFor(terms, 0) + 100);
    EXPECT_EQ(run.picture("img_l_score"), "Pic/Number/score_1.png");
}

}  // namespace
}  // namespace game
