// Level 3 for two players: the countdowns, the throw and its timings, the
// match clock, the explosion and finish, pause, continue and restart.

#include <gtest/gtest.h>

#include "game/scene/pictures.h"
#include "level3/level3_run.h"

namespace game {
namespace {

using testing::Level3Run;
// A touch is followed by 50 ms with the pressed picture and a throw of ten steps of 100 ms. The
// two frames are slack for work that takes effect on the frame after it falls due.
constexpr double LANDING_AFTER_TOUCH = 50 + 1000 + 2 * engine::FRAME_MS;

TEST(Game3Match, ASilentHolderSeesSevenToOneThenExplodesAndTheFinishComes5200Later) {
    Level3Run run("Scene.Game3");
    run.until(2000);
    // The key reports itself handled even where it does nothing, so its result alone proves
    // little. The popup's absence is the real check, here and after the explosion.
    EXPECT_TRUE(run.backKey());
    EXPECT_FALSE(run.exists("img_c_pause_popup")) << "the back key does nothing in the intro";
    EXPECT_FALSE(run.isShown("img_r_pass"));
    EXPECT_FALSE(run.isShown("img_lb_time"));
    run.skipIntro();
    EXPECT_EQ(run.clockShown(), "20");
    EXPECT_TRUE(run.isShown("img_r_pass"));
    EXPECT_TRUE(run.isShown("img_l_hug_bear"));
    EXPECT_TRUE(run.isShown("img_r_pass_bear"));
    auto arrow = run.shown("img_c_arrow");
    ASSERT_TRUE(arrow);
    EXPECT_DOUBLE_EQ(arrow->x, 0.39 * W);
    EXPECT_DOUBLE_EQ(arrow->xScale, 1);
    EXPECT_EQ(run.scene().frame().matchPhase(), MatchPhase::Pause);
    EXPECT_TRUE(run.isShown("img_c_stop"));
    run.until(Level3Run::FIRST_QUESTION_MS + 400);
    run.screenshot("level3_live_question.png");

    for (int digit = 7; digit >= 1; --digit) {
        // Sampling half a second into each digit keeps clear of the change itself. Digit 5, for
        // example, is read at 2100 + 2000 + 500 = 4600 ms.
        run.until(Level3Run::FIRST_QUESTION_MS + 1000 * (7 - digit) + 500);
        EXPECT_EQ(run.countdownShown(Side::Left), std::to_string(digit));
    }
    // The last sample was 6500 ms after the first question, so six whole seconds are gone: 20 - 6
    // = 14. The match clock and the holder's countdown run side by side.
    EXPECT_EQ(run.clockShown(), "14");
    run.until(Level3Run::FIRST_QUESTION_MS + 6990);
    EXPECT_TRUE(run.isShown("img_l_number_btn"));
    run.until(Level3Run::FIRST_QUESTION_MS + 7010);
    // The seventh second ends at 2100 + 7000 = 9100 ms. The later steps count from here: bomb
    // sound at 200 ms, losing pose at 800, explosion gone at 1000, winning pose at 1200 and finish
    // popup at 5200.
    const double ended = Level3Run::FIRST_QUESTION_MS + 7000;
    EXPECT_FALSE(run.exists("img_l_number_btn"));
    EXPECT_FALSE(run.exists("img_l_fruit"));
    EXPECT_FALSE(run.exists("img_c_arrow"));
    EXPECT_EQ(run.countdownShown(Side::Left), "");
    EXPECT_FALSE(run.isShown("img_tb_time1"));
    EXPECT_FALSE(run.isShown("img_tb_time2"));
    EXPECT_EQ(run.scene().frame().matchPhase(), MatchPhase::None);
    EXPECT_EQ(run.app->mixer().volume(channel::GAME_MUSIC), 0);
    EXPECT_TRUE(run.backKey());
    EXPECT_FALSE(run.exists("img_c_pause_popup"));

    run.until(ended + 190);
    EXPECT_EQ(run.plays(channel::BOMB), 0);
    run.until(ended + 210);
    EXPECT_EQ(run.plays(channel::BOMB), 1);
    EXPECT_DOUBLE_EQ(run.shown("bang_animation")->x, 0.27 * W);
    run.until(ended + 500);
    run.screenshot("level3_explosion.png");
    // The holder keeps its pose under the first part of the explosion and is swapped at 800 ms,
    // while the explosion is still on screen.
    EXPECT_TRUE(run.isShown("img_l_hug_bear"));
    run.until(ended + 810);
    EXPECT_FALSE(run.isShown("img_l_hug_bear"));
    EXPECT_FALSE(run.isShown("l_hand_animation1"));
    EXPECT_FALSE(run.isShown("bomb_animation"));
    EXPECT_EQ(run.picture("img_l_lose_bear"), "Pic/Game3/level03_l_losebears.png");
    run.until(ended + 1010);
    EXPECT_FALSE(run.exists("bang_animation"));
    EXPECT_TRUE(run.isShown("img_r_pass_bear"));
    run.until(ended + 1210);
    EXPECT_FALSE(run.isShown("img_r_pass_bear"));
    EXPECT_FALSE(run.isShown("img_r_pass"));
    EXPECT_EQ(run.picture("img_r_win_bear"), "Pic/AllUse/win_r_bear_animation.png");
    EXPECT_DOUBLE_EQ(run.shown("img_r_win_bear")->x, 0.75 * W);
    EXPECT_DOUBLE_EQ(run.shown("color_ribbon_animation")->x, 0.75 * W);
    EXPECT_EQ(run.plays(channel::WIN), 1);

    run.until(ended + 5190);
    EXPECT_FALSE(run.exists("img_c_finish_popup"));
    run.until(ended + 5210);
    EXPECT_EQ(run.picture("img_c_finish_popup"), "Pic/Finish/gameover_rwin_popout.png");
    EXPECT_TRUE(run.noBearShown());
    EXPECT_EQ(run.scene().frame().matchPhase(), MatchPhase::Finish);
    // In phase Finish the back key leaves for the menu, unlike in the intro and during the
    // explosion, where it has no effect.
    run.backKey();
    EXPECT_EQ(run.app->scenes().current(), "Scene.Menu");
}

TEST(Game3Match, ATrueAnswerThrowsWithThePosesSwappedOnTimeAndTheClockStillUntilStepTen) {
    Level3Run run("Scene.Game3");
    run.skipIntro();
    // Touching 500 ms into the first second leaves the match clock with half a second to run. The
    // check after the landing relies on that remainder.
    run.until(Level3Run::FIRST_QUESTION_MS + 500);
    const double touch = run.now();
    const std::string right = run.answerTag(Side::Left, true);
    const std::string rightPicture = run.picture(right);
    ASSERT_TRUE(run.answer(Side::Left, true));
    EXPECT_EQ(run.picture("img_l_btn_over"), pressed(rightPicture));
    EXPECT_DOUBLE_EQ(run.shown("img_l_btn_over")->xScale, 0.8);
    EXPECT_EQ(run.countdownShown(Side::Left), "");
    EXPECT_EQ(run.scene().frame().matchPhase(), MatchPhase::None);
    // This false answer comes while the buttons are still on screen, so the tap lands. Had it
    // counted, the bomb would go off, and the bomb sound is therefore checked to be silent further
    // down.
    ASSERT_TRUE(run.answer(Side::Left, false)) << "a second touch on the same question";

    run.until(touch + 40);
    EXPECT_TRUE(run.isShown(right));
    EXPECT_FALSE(run.isShown("img_c_stop")) << "the stop button went inert";
    run.until(touch + 60);
    EXPECT_FALSE(run.exists(right));
    EXPECT_FALSE(run.exists("img_l_btn_over"));
    EXPECT_FALSE(run.exists("img_l_fruit"));
    EXPECT_FALSE(run.exists("img_c_arrow"));
    EXPECT_EQ(run.plays(channel::BOMB), 0) << "the false second touch was ignored";
    EXPECT_TRUE(run.shown("l_hand_animation1") &&
                std::static_pointer_cast<engine::Sprite>(run.shown("l_hand_animation1"))->isPlaying());

    // The throw is no time to pause.
    EXPECT_FALSE(run.tap("img_c_stop"));
    // Another picture takes the stop button's place during the throw. It accepts the tap, but no
    // pause popup comes of it.
    ASSERT_TRUE(run.tap("img_c_temp_stop"));
    EXPECT_TRUE(run.backKey());
    EXPECT_FALSE(run.exists("img_c_pause_popup"));

    // The steps of the throw count from the moment the question is removed, not from the touch. A
    // step due at 100 ms is sampled at 90 and 110 ms.
    const double thrown = touch + 50;
    run.until(thrown + 90);
    EXPECT_TRUE(run.isShown("img_r_pass"));
    EXPECT_EQ(run.plays(channel::THROW), 0);
    run.until(thrown + 110);
    EXPECT_FALSE(run.isShown("img_r_pass"));
    EXPECT_TRUE(run.isShown("img_l_pass"));
    EXPECT_EQ(run.plays(channel::THROW), 1);
    EXPECT_DOUBLE_EQ(run.app->mixer().volume(channel::THROW), 0.7);
    run.until(thrown + 490);
    EXPECT_TRUE(run.isShown("img_l_hug_bear"));
    // Halfway through the flight the bomb is midway between the two holders, at 0.515 of the
    // width, and 200 above its resting height. The extra frame allows for the flight running a
    // frame behind the steps that swap the poses.
    run.until(thrown + engine::FRAME_MS + 500);
    const auto bomb = run.shown("bomb_animation");
    EXPECT_NEAR(bomb->x, (0.3 + 0.73) / 2 * W, 0.5);
    EXPECT_NEAR(bomb->y, 0.695 * H - 200, 0.5);
    run.screenshot("level3_throw.png");
    run.until(thrown + 510);
    EXPECT_FALSE(run.isShown("img_l_hug_bear"));
    EXPECT_FALSE(run.isShown("l_hand_animation2"));
    EXPECT_TRUE(run.isShown("img_l_pass_bear"));
    run.until(thrown + 790);
    EXPECT_FALSE(run.isShown("img_r_hug_bear"));
    // The receiver takes its hugging pose 200 ms before the bomb lands and 300 ms after the
    // thrower let go, so for a while neither bear is shown hugging.
    run.until(thrown + 810);
    EXPECT_TRUE(run.isShown("img_r_hug_bear"));
    EXPECT_TRUE(run.isShown("r_hand_animation1"));
    EXPECT_FALSE(run.isShown("img_r_pass_bear"));
    run.until(thrown + 990);
    EXPECT_EQ(run.countdownShown(Side::Right), "");
    EXPECT_EQ(run.countdownShown(Side::Left), "");
    run.until(thrown + 1010);
    EXPECT_EQ(run.countdownShown(Side::Right), "7");

    run.until(touch + LANDING_AFTER_TOUCH + engine::FRAME_MS);
    EXPECT_DOUBLE_EQ(bomb->x, 0.73 * W);
    EXPECT_DOUBLE_EQ(bomb->y, 0.695 * H);
    EXPECT_TRUE(run.isShown("img_r_number_btn"));
    EXPECT_DOUBLE_EQ(run.shown("img_r_number_btn")->x, 0.915 * W);
    ASSERT_TRUE(run.shown("img_c_arrow"));
    EXPECT_DOUBLE_EQ(run.shown("img_c_arrow")->x, 0.61 * W);
    EXPECT_DOUBLE_EQ(run.shown("img_c_arrow")->xScale, -1);
    EXPECT_EQ(run.scene().frame().matchPhase(), MatchPhase::Pause);

    // Paused at the touch with half a second to go; resumed at step 10.
    run.until(thrown + 1000 + 490);
    // The touch came at about 2600 ms and the throw began at 2650, so step 10 falls at 3650. The
    // remaining 500 ms put the change to 19 at about 4150 ms, between these two samples.
    EXPECT_EQ(run.clockShown(), "20");
    run.until(thrown + 1000 + 510);
    EXPECT_EQ(run.clockShown(), "19");

    // A false answer: the right bear explodes and the left one wins.
    const double wrongAt = run.now();
    ASSERT_TRUE(run.answer(Side::Right, false));
    run.until(wrongAt + 60);
    EXPECT_EQ(run.scene().frame().matchPhase(), MatchPhase::None);
    // A false answer also waits 50 ms before the question goes, and then follows the same course
    // as a countdown that ran out: bomb sound after 200 ms, finish popup after 5200.
    run.until(wrongAt + 50 + 210);
    EXPECT_DOUBLE_EQ(run.shown("bang_animation")->x, 0.72 * W);
    run.until(wrongAt + 50 + 5210);
    EXPECT_EQ(run.picture("img_c_finish_popup"), "Pic/Finish/gameover_bwin_popout.png");
    EXPECT_TRUE(run.noBearShown());

    // The restart gives the start picture back, and the hints start anew.
    ASSERT_TRUE(run.tap("img_c_restart_btn"));
    EXPECT_TRUE(run.isShown("img_l_hug_bear"));
    EXPECT_TRUE(run.isShown("img_r_pass_bear"));
    EXPECT_TRUE(run.isShown("img_r_pass"));
    EXPECT_FALSE(run.isShown("img_l_pass"));
    EXPECT_FALSE(run.isShown("img_r_hug_bear"));
    EXPECT_FALSE(run.exists("img_r_lose_bear"));
    EXPECT_TRUE(run.isShown("bomb_animation"));
    // This is the sprite fetched during the throw, so the check also shows that a restart moves
    // the same bomb back to the left and does not leave it with the right bear.
    EXPECT_DOUBLE_EQ(bomb->x, 0.3 * W);
    EXPECT_EQ(run.clockShown(), "20");
    const double restarted = run.now();
    run.until(restarted + Level3Run::FIRST_QUESTION_MS + 20);
    EXPECT_TRUE(run.isShown("img_l_number_btn"));
    EXPECT_DOUBLE_EQ(run.shown("img_c_arrow")->x, 0.39 * W);
    EXPECT_EQ(run.countdownShown(Side::Left), "7");
}

TEST(Game3Match, TheMatchClockRunsOutOnTheHolderWhateverItsCountdownShows) {
    Level3Run run("Scene.Game3");
    run.skipIntro();
    const double restY = 0.165 * H + 10;
    EXPECT_DOUBLE_EQ(run.shown("img_bomb_time")->y, restY);
    // Every turn takes six seconds of the clock: 20 s run out in the
    // fourth turn, the right bear's, with its countdown far from 0.
    for (int turn = 0; turn < 3; ++turn) {
        const Side side = turn % 2 == 0 ? Side::Left : Side::Right;
        ASSERT_TRUE(run.waitFor([&] { return run.isShown(sideTag(side, "number_btn")); }));
        const double served = run.now();
        if (turn == 1) {
            // The picture is still at rest when the clock turns to 11 and has arrived a second
            // later, so its glide fills the second before 10.
            ASSERT_TRUE(run.waitFor([&] { return run.clockShown() == "11"; }));
            const double turned = run.now();
            EXPECT_DOUBLE_EQ(run.shown("img_bomb_time")->y, restY);
            run.until(turned + 1000 + engine::FRAME_MS);
            EXPECT_NEAR(run.shown("img_bomb_time")->y, 0.25 * H, 1e-6);
        }
        // Six of the holder's seven seconds pass, so the answer is still in time. Throws cost the
        // clock nothing, and three turns take it from 20 to 14, 8 and 2.
        run.until(served + 6000);
        ASSERT_TRUE(run.answer(side, true));
    }
    ASSERT_TRUE(run.waitFor([&] { return run.isShown("img_r_number_btn"); }));
    EXPECT_EQ(run.clockShown(), "02");
    // The end of the match may hide the digits in the same frame in which they would turn to 00,
    // so either sight ends the wait.
    ASSERT_TRUE(run.waitFor([&] { return run.clockShown() == "00" || !run.isShown("img_tb_time1"); }));
    EXPECT_EQ(run.countdownShown(Side::Right), "") << "removed by the end of the match";
    // Two seconds at most have gone from this countdown, which leaves 7 - 2 = 5 or more. The value
    // can still be read from the scene after its digit has been removed, and it proves that the
    // match clock ended the match.
    EXPECT_GE(run.scene().countdown(Side::Right), 5);
    EXPECT_FALSE(run.exists("img_r_number_btn"));
    EXPECT_NEAR(run.shown("img_bomb_time")->y, 0.25 * H, 1e-6);
    run.wait(5300);
    EXPECT_EQ(run.picture("img_c_finish_popup"), "Pic/Finish/gameover_bwin_popout.png");
}

TEST(Game3Match, PauseHoldsTheClocksWhereTheyStoodAndARestartGivesTheBombBackToTheLeft) {
    Level3Run run("Scene.Game3");
    run.skipIntro();
    run.until(Level3Run::FIRST_QUESTION_MS + 300);
    ASSERT_TRUE(run.answer(Side::Left, true));
    ASSERT_TRUE(run.waitFor([&] { return run.isShown("img_r_number_btn"); }));
    const double served = run.now();
    // Stopping 1500 ms into the turn leaves the digit at 6 with half a second to go, so that
    // continuing can be checked for keeping a part of a second.
    run.until(served + 1500);
    ASSERT_TRUE(run.tap("img_c_stop"));
    ASSERT_TRUE(run.isShown("img_c_pause_popup"));
    const std::string clock = run.clockShown();
    EXPECT_EQ(run.countdownShown(Side::Right), "6");
    auto bomb = std::static_pointer_cast<engine::Sprite>(run.shown("bomb_animation"));
    EXPECT_FALSE(bomb->isPlaying());
    // Thirty seconds is longer than either clock had left. One that ran on through the pause would
    // have ended the match.
    run.wait(30000);
    EXPECT_EQ(run.clockShown(), clock);
    EXPECT_EQ(run.countdownShown(Side::Right), "6");
    EXPECT_TRUE(run.backKey());
    // The tap lands on the true button, but a paused match must not take the answer. Otherwise the
    // bomb would be thrown behind the popup.
    ASSERT_TRUE(run.answer(Side::Right, true));
    EXPECT_FALSE(run.exists("img_r_btn_over")) << "the buttons take nothing while paused";

    ASSERT_TRUE(run.tap("img_c_continue_btn"));
    const double continued = run.now();
    EXPECT_TRUE(bomb->isPlaying());
    run.until(continued + 440);
    EXPECT_EQ(run.countdownShown(Side::Right), "6");
    // The half second left at the pause runs out 500 ms after continuing. A countdown that began
    // its second anew would still show 6 here.
    run.until(continued + 520);
    EXPECT_EQ(run.countdownShown(Side::Right), "5") << "the rest of the second was kept";
    EXPECT_TRUE(run.isShown("img_c_stop"));

    ASSERT_TRUE(run.backKey());
    ASSERT_TRUE(run.isShown("img_c_pause_popup"));
    // The restart comes with the bomb on the right, after one throw. Both bears, both pass
    // pictures and the bomb therefore have to change back, which a restart during the left bear's
    // first turn would not show.
    ASSERT_TRUE(run.tap("img_c_restart_btn"));
    EXPECT_FALSE(run.exists("img_c_pause_popup"));
    EXPECT_FALSE(run.exists("img_r_number_btn"));
    EXPECT_FALSE(run.exists("img_r_fruit"));
    EXPECT_TRUE(run.isShown("img_l_hug_bear"));
    EXPECT_TRUE(run.isShown("l_hand_animation1"));
    EXPECT_TRUE(run.isShown("img_r_pass_bear"));
    EXPECT_TRUE(run.isShown("img_r_pass"));
    EXPECT_FALSE(run.isShown("img_l_pass"));
    EXPECT_FALSE(run.isShown("img_r_hug_bear"));
    EXPECT_DOUBLE_EQ(bomb->x, 0.3 * W);
    EXPECT_DOUBLE_EQ(bomb->y, 0.695 * H);
    EXPECT_TRUE(bomb->isPlaying());
    EXPECT_EQ(run.clockShown(), "20");
    EXPECT_EQ(run.countdownShown(Side::Left), "");
    EXPECT_EQ(run.countdownShown(Side::Right), "");
    // The countdown's object exists although no digit is visible. The empty readings above come
    // from its being hidden, not from its being gone.
    EXPECT_TRUE(run.exists("img_rb_time"));

    const double restarted = run.now();
    // A restart waits the same 2100 ms before the first question as the intro does, and the back
    // key cannot pause during that time either.
    run.until(restarted + Level3Run::FIRST_QUESTION_MS - 20);
    EXPECT_FALSE(run.exists("img_l_number_btn"));
    EXPECT_TRUE(run.backKey());
    EXPECT_FALSE(run.exists("img_c_pause_popup"));
    run.until(restarted + Level3Run::FIRST_QUESTION_MS + 20);
    EXPECT_TRUE(run.isShown("img_l_number_btn"));
    EXPECT_EQ(run.countdownShown(Side::Left), "7");
    EXPECT_DOUBLE_EQ(run.shown("img_c_arrow")->x, 0.39 * W);
    run.until(restarted + Level3Run::FIRST_QUESTION_MS + 1010);
    EXPECT_EQ(run.clockShown(), "19");

    // Leaving from the pause with the hint up leaves nothing behind.
    ASSERT_TRUE(run.tap("img_c_stop"));
    ASSERT_TRUE(run.tap("img_c_exit_btn"));
    EXPECT_EQ(run.app->scenes().current(), "Scene.Menu");
    EXPECT_FALSE(run.exists("img_c_arrow"));
    EXPECT_FALSE(run.exists("bomb_animation"));
    EXPECT_FALSE(run.app->mixer().isPlaying(channel::GAME_MUSIC));
}

}  // namespace
}  // namespace game
