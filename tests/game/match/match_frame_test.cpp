// The match frame, as the two-player quiz uses it: intro, pause, restart,
// celebration, finish, sound toggles, back key and the analytics ping.

#include <gtest/gtest.h>

#include "level2/level2_run.h"

namespace game {
namespace {

using testing::Level2Run;

// The request sent when level 2 is entered. It is compared as a whole, and the two robot scenes
// must send the same one.
const char* const PING = "http://127.0.0.1:8470/cgi-bin/zjump.pl?DATA1=analytics&DATA2=P_KT_GAME2&UID=880-1";

// The -1 for a missing object fails a check for full size but passes a less-than check, so check
// isShown beside the latter.
double scaleOf(const engine::DisplayObjectPtr& o) { return o ? o->xScale : -1; }

// The ticks are 100 ms apart. The first, at 100, shows ready; the tenth hides it; the eleventh, at
// 1100, shows go; the twentieth hides that; the twenty-first, at 2100, starts music and play. The
// checks stand about 10 ms before or after these moments.
TEST(MatchFrameIntro, TwentyOneTicksOfReadyAndGoThenMusicAndPlay) {
    Level2Run run("Scene.Game2");
    run.until(90);
    EXPECT_FALSE(run.exists("img_c_ready"));
    EXPECT_FALSE(run.isShown("img_l_yes_btn"));
    EXPECT_TRUE(run.isShown("img_l_stop"));

    run.until(110);
    EXPECT_TRUE(run.isShown("img_c_ready"));
    EXPECT_LT(scaleOf(run.shown("img_c_ready")), 0.2);
    // exists() finds hidden objects too, isShown() does not: the go picture is on the stage from
    // the first tick but hidden until the eleventh.
    EXPECT_TRUE(run.exists("img_c_go"));
    EXPECT_FALSE(run.isShown("img_c_go"));
    EXPECT_TRUE(run.app->mixer().isPlaying(channel::READY));
    EXPECT_DOUBLE_EQ(run.app->mixer().volume(channel::READY), 1);
    EXPECT_EQ(run.shown("img_c_ready")->x, W / 2 + 10);

    // Counted from the first tick at 100 the growth ends at 700, so 650 lies just inside it and
    // 750 just past it.
    run.until(650);  // grows over 600 ms
    EXPECT_LT(scaleOf(run.shown("img_c_ready")), 0.99);
    run.until(750);
    EXPECT_NEAR(scaleOf(run.shown("img_c_ready")), 1, 1e-9);
    run.until(990);
    EXPECT_TRUE(run.isShown("img_c_ready"));
    run.until(1010);
    EXPECT_FALSE(run.isShown("img_c_ready"));
    EXPECT_FALSE(run.isShown("img_c_go"));
    EXPECT_EQ(run.plays(channel::GO), 0);
    run.until(1110);
    EXPECT_TRUE(run.isShown("img_c_go"));
    EXPECT_TRUE(run.app->mixer().isPlaying(channel::GO));
    run.until(2010);
    EXPECT_FALSE(run.isShown("img_c_go"));
    EXPECT_EQ(run.app->mixer().report(channel::GAME_MUSIC).state, engine::ChannelState::Stopped);
    EXPECT_FALSE(run.isShown("img_l_yes_btn"));

    run.until(2110);
    // By the last tick both pictures must be off the stage altogether, not merely hidden.
    EXPECT_FALSE(run.exists("img_c_ready"));
    EXPECT_FALSE(run.exists("img_c_go"));
    const auto music = run.app->mixer().report(channel::GAME_MUSIC);
    EXPECT_EQ(music.state, engine::ChannelState::Playing);
    EXPECT_EQ(music.path, "Audio/Background/game.wav");
    EXPECT_EQ(music.loop, engine::Loop::Forever);
    EXPECT_DOUBLE_EQ(music.volume, 0.1);
    EXPECT_TRUE(run.isShown("img_l_yes_btn"));
    EXPECT_TRUE(run.isShown("img_r_no_btn"));
    EXPECT_EQ(run.scene().frame().matchPhase(), MatchPhase::Pause);
    EXPECT_TRUE(run.scene().frame().controlsLive());
}

TEST(MatchFrameBackKey, ActsByThePhaseAndIsAlwaysConsumed) {
    Level2Run run("Scene.Game2");
    run.until(1500);
    EXPECT_TRUE(run.backKey());  // intro: nothing
    EXPECT_FALSE(run.exists("img_c_pause_popup"));
    // Only the press of the back key is consumed. Its release and keys without a use return false.
    EXPECT_FALSE(run.app->keys().dispatch({"back", "up"}));
    EXPECT_FALSE(run.app->keys().dispatch({"q", "down"}));  // a key nobody plays with

    run.skipIntro();
    EXPECT_TRUE(run.backKey());  // live: the pause popup
    EXPECT_TRUE(run.isShown("img_c_pause_popup"));
    EXPECT_TRUE(run.app->mixer().isPlaying(channel::GAME_MUSIC)) << "the music is not paused";
    EXPECT_TRUE(run.backKey());  // popup open: nothing more
    // Counted, because a second popup on top of the first would look the same to isShown().
    EXPECT_EQ(engine::findObjects(run.app->display().stagePtr(), "img_c_pause_popup").size(), 1u);

    ASSERT_TRUE(run.tap("img_c_continue_btn"));
    EXPECT_FALSE(run.exists("img_c_pause_popup"));
    // None of the back presses so far made a click, not even the one that opened the popup; the
    // single click is the tap on continue.
    EXPECT_EQ(run.plays(channel::CLICK), 1);
    run.wait(20);
    ASSERT_TRUE(run.answer(Side::Left, true));
    EXPECT_TRUE(run.backKey());  // decided: nothing
    EXPECT_FALSE(run.exists("img_c_pause_popup"));
    // Past the 700 ms that follow a right answer, so the next question can be played.
    run.wait(720);
    // With the point just won these four make five, which ends the match.
    for (int i = 0; i < 4; ++i) run.scoreFor(Side::Left);
    run.wait(1000);  // celebrating
    EXPECT_TRUE(run.isShown("img_l_win_bear"));
    EXPECT_TRUE(run.backKey());
    EXPECT_EQ(run.app->scenes().current(), "Scene.Game2");

    // Together with the 1000 ms above this is 4500, more than the 4000 between the celebration and
    // the finish popup.
    run.wait(3500);
    ASSERT_TRUE(run.isShown("img_c_finish_popup"));
    // Taken before the key press, so the comparison below shows that leaving by the back key adds
    // no click.
    const int clicks = run.plays(channel::CLICK);
    EXPECT_TRUE(run.backKey());  // finished: straight to the menu
    EXPECT_EQ(run.app->scenes().current(), "Scene.Menu");
    EXPECT_EQ(run.plays(channel::CLICK), clicks);
    EXPECT_TRUE(run.app->mixer().isPlaying(channel::FINISH)) << "the finish jingle plays out";
    EXPECT_EQ(run.app->mixer().report(channel::GAME_MUSIC).state, engine::ChannelState::Stopped);
    EXPECT_FALSE(run.exists("img_c_finish_popup"));
    EXPECT_FALSE(run.exists("img_l_yes_btn"));
}

TEST(MatchFrameFinish, FifthPointCelebratesAfter700AndTheFinishPopupFollows4000Later) {
    Level2Run run("Scene.Game2");
    run.skipIntro();
    for (int i = 0; i < 4; ++i) run.scoreFor(Side::Right);
    EXPECT_EQ(run.picture("img_r_score"), "Pic/Number/score_4.png");
    // The moment of the deciding answer; the celebration is due 700 ms after it and the popup 4000
    // ms after that, at 4700.
    const double answeredAt = run.now();
    ASSERT_TRUE(run.answer(Side::Right, true));
    EXPECT_EQ(run.picture("img_r_score"), "Pic/Number/score_5.png");

    // Each change is checked 10 ms before and after it is due: absent at 690 and there at 710,
    // then the same at 4690 and 4710.
    run.until(answeredAt + 690);
    EXPECT_FALSE(run.exists("img_r_win_bear"));
    EXPECT_DOUBLE_EQ(run.app->mixer().volume(channel::GAME_MUSIC), 0.1);
    run.until(answeredAt + 710);
    EXPECT_TRUE(run.isShown("img_r_win_bear"));
    EXPECT_EQ(run.picture("img_r_win_bear"), "Pic/AllUse/win_r_bear_animation.png");
    EXPECT_TRUE(run.isShown("color_ribbon_animation"));
    EXPECT_EQ(run.picture("img_l_lose_bear"), "Pic/AllUse/lose_b_bear01.png");
    EXPECT_FALSE(run.isShown("img_l_bear"));
    EXPECT_FALSE(run.isShown("img_r_bear"));
    EXPECT_FALSE(run.isShown("img_r_yes_btn"));
    EXPECT_FALSE(run.exists("img_c_fruit"));
    EXPECT_EQ(run.plays(channel::WIN), 1);
    // Only the win sound is played, though the losing bear is on the screen as well.
    EXPECT_EQ(run.plays(channel::LOSE), 0);
    EXPECT_DOUBLE_EQ(run.app->mixer().volume(channel::GAME_MUSIC), 0);
    EXPECT_TRUE(run.app->mixer().isPlaying(channel::GAME_MUSIC)) << "ducked, never paused";
    EXPECT_FALSE(run.app->mixer().isPlaying(1)) << "the speech is cut";

    run.until(answeredAt + 4690);
    EXPECT_FALSE(run.exists("img_c_finish_popup"));
    run.until(answeredAt + 4710);
    EXPECT_EQ(run.picture("img_c_finish_popup"), "Pic/Finish/gameover_rwin_popout.png");
    EXPECT_TRUE(run.isShown("img_c_restart_btn"));
    EXPECT_TRUE(run.isShown("img_c_exit_btn"));
    // The popup replaces the celebration, so bears and ribbon must be off the stage when it shows.
    EXPECT_FALSE(run.exists("img_r_win_bear"));
    EXPECT_FALSE(run.exists("color_ribbon_animation"));
    EXPECT_FALSE(run.exists("img_l_lose_bear"));
    EXPECT_TRUE(run.app->mixer().isPlaying(channel::FINISH));
    EXPECT_DOUBLE_EQ(run.app->mixer().volume(channel::FINISH), 0.5);
    EXPECT_EQ(run.scene().frame().matchPhase(), MatchPhase::Finish);
}

TEST(MatchFrameRestart, FromTheFinishPopupTheMusicComesBackAtTheEndOfTheIntro) {
    Level2Run run("Scene.Game2");
    run.skipIntro();
    for (int i = 0; i < 5; ++i) run.scoreFor(Side::Left);
    run.wait(4100);
    ASSERT_EQ(run.picture("img_c_finish_popup"), "Pic/Finish/gameover_bwin_popout.png");

    ASSERT_TRUE(run.tap("img_c_restart_btn"));
    // until() counts from the scene's entry, which a restart does not reset, so the later times
    // are added to this moment.
    const double restartedAt = run.now();
    EXPECT_EQ(run.app->mixer().report(channel::FINISH).state, engine::ChannelState::Stopped);
    EXPECT_FALSE(run.exists("img_c_finish_popup"));
    EXPECT_EQ(run.picture("img_l_score"), "Pic/Number/score_0.png");
    EXPECT_TRUE(run.isShown("img_l_bear"));
    EXPECT_TRUE(run.isShown("img_r_bear"));
    EXPECT_FALSE(run.isShown("img_l_yes_btn"));
    // The restart runs the intro again, and during it the back key is consumed but opens nothing,
    // as on the first entry.
    EXPECT_TRUE(run.backKey());
    EXPECT_FALSE(run.exists("img_c_pause_popup"));

    run.until(restartedAt + 110);
    EXPECT_TRUE(run.isShown("img_c_ready"));
    // Still at 0 from the celebration; the volume returns only with the last tick of the intro,
    // between 2090 and 2110.
    EXPECT_DOUBLE_EQ(run.app->mixer().volume(channel::GAME_MUSIC), 0);
    // Growth from the first tick at 100 ends at 600 here, where the first entry's 600 ms would
    // last until 700. The check at 620 therefore tells the two apart.
    run.until(restartedAt + 620);  // the restart intro grows its pictures in 500 ms
    EXPECT_NEAR(scaleOf(run.shown("img_c_ready")), 1, 1e-9);
    run.until(restartedAt + 2090);
    EXPECT_DOUBLE_EQ(run.app->mixer().volume(channel::GAME_MUSIC), 0);
    run.until(restartedAt + 2110);
    EXPECT_DOUBLE_EQ(run.app->mixer().volume(channel::GAME_MUSIC), 0.1);
    EXPECT_TRUE(run.isShown("img_l_yes_btn"));
    EXPECT_EQ(run.scene().frame().matchPhase(), MatchPhase::Pause);
    EXPECT_EQ(run.pings().size(), 1u) << "a restart sends no ping";
}

TEST(MatchFrameRestart, FromThePausePopupTheBoardIsClearedAndTheMusicDuckedMeanwhile) {
    Level2Run run("Scene.Game2");
    run.skipIntro();
    run.scoreFor(Side::Left);
    // A wrong answer leaves an arrow on the board, which gives the restart something to clear.
    ASSERT_TRUE(run.answer(Side::Right, false));
    run.wait(150);
    ASSERT_TRUE(run.isShown("img_c_arrow"));
    // After a wrong answer the stop button still works, unlike after a right one, so the pause can
    // open with the arrow on screen.
    ASSERT_TRUE(run.tap("img_r_stop"));
    ASSERT_TRUE(run.isShown("img_c_pause_popup"));
    ASSERT_TRUE(run.tap("img_c_restart_btn"));
    const double restartedAt = run.now();
    EXPECT_FALSE(run.exists("img_c_pause_popup"));
    EXPECT_FALSE(run.exists("img_c_arrow"));
    EXPECT_FALSE(run.exists("img_c_fruit"));
    EXPECT_FALSE(run.isShown("lbl_question"));
    EXPECT_EQ(run.picture("img_l_score"), "Pic/Number/score_0.png");
    EXPECT_TRUE(run.isShown("img_r_bear"));
    EXPECT_FALSE(run.isShown("img_r_bear_no"));
    EXPECT_EQ(run.app->mixer().report(1).state, engine::ChannelState::Stopped);
    run.until(restartedAt + 110);
    // The music was playing at 0.1 when restart was tapped, so here the restart itself has to
    // bring it down to 0.
    EXPECT_DOUBLE_EQ(run.app->mixer().volume(channel::GAME_MUSIC), 0);
    run.until(restartedAt + 2110);
    EXPECT_DOUBLE_EQ(run.app->mixer().volume(channel::GAME_MUSIC), 0.1);
    EXPECT_TRUE(run.isShown("img_r_yes_btn"));
    run.wait(20);
    EXPECT_TRUE(run.answer(Side::Right, true)) << "the answer buttons react again";
    EXPECT_EQ(run.picture("img_r_score"), "Pic/Number/score_1.png");
}

TEST(MatchFrameSound, ToggledOffStaysOffThroughRestartAndEndAndOnlyTheMusicIsTouched) {
    Level2Run run("Scene.Game2");
    run.skipIntro();
    ASSERT_TRUE(run.tap("img_l_music_btn"));
    EXPECT_TRUE(run.app->mixer().isPaused(channel::GAME_MUSIC));
    EXPECT_TRUE(run.isShown("img_l_music_close_btn"));
    EXPECT_TRUE(run.isShown("img_r_music_close_btn"));
    EXPECT_FALSE(run.isShown("img_r_music_btn"));

    ASSERT_TRUE(run.backKey());
    ASSERT_TRUE(run.tap("img_c_restart_btn"));
    const double restartedAt = run.now();
    run.until(restartedAt + 110);
    EXPECT_TRUE(run.app->mixer().isPaused(channel::GAME_MUSIC));
    EXPECT_DOUBLE_EQ(run.app->mixer().volume(channel::GAME_MUSIC), 0.1) << "a paused channel is left alone";
    run.until(restartedAt + 2110);
    EXPECT_TRUE(run.app->mixer().isPaused(channel::GAME_MUSIC));
    EXPECT_TRUE(run.isShown("img_r_music_close_btn"));

    for (int i = 0; i < 5; ++i) run.scoreFor(Side::Left);
    EXPECT_TRUE(run.app->mixer().isPaused(channel::GAME_MUSIC));
    // The celebration turns playing music down to 0, but the paused channel must keep its 0.1
    // through the end of the match too.
    EXPECT_DOUBLE_EQ(run.app->mixer().volume(channel::GAME_MUSIC), 0.1);
    EXPECT_EQ(run.plays(channel::WIN), 1) << "effects still sound";

    // Back to the menu and in again: every visit starts with its music on.
    run.wait(4100);
    ASSERT_TRUE(run.tap("img_c_exit_btn"));
    EXPECT_EQ(run.app->scenes().current(), "Scene.Menu");
    EXPECT_EQ(run.app->mixer().report(channel::FINISH).state, engine::ChannelState::Stopped);
    EXPECT_THROW(run.scene(), std::logic_error) << "the menu is no level";
    run.app->scenes().gotoScene("Scene.Game2");
    EXPECT_TRUE(run.isShown("img_l_music_btn"));
    // Straight after the entry the phase is None; nothing is left over from the visit before.
    EXPECT_EQ(run.scene().frame().matchPhase(), MatchPhase::None);
    run.wait(2200);
    EXPECT_TRUE(run.app->mixer().isPlaying(channel::GAME_MUSIC));
    // Off and on again with the right side's buttons, and the left side's button follows: both
    // sides show one shared state.
    ASSERT_TRUE(run.tap("img_r_music_btn"));
    ASSERT_TRUE(run.tap("img_r_music_close_btn"));
    EXPECT_TRUE(run.app->mixer().isPlaying(channel::GAME_MUSIC));
    EXPECT_TRUE(run.isShown("img_l_music_btn"));
}

TEST(MatchFrameControls, StopAndSoundAreInertUntilPlayIsLiveAndRightAfterADecision) {
    Level2Run run("Scene.Game2");
    run.until(1500);
    // tap() returns true whenever the button is shown, whether or not it reacts. The asserts say
    // that the buttons are visible, the checks below that nothing came of the taps.
    ASSERT_TRUE(run.tap("img_l_stop"));
    ASSERT_TRUE(run.tap("img_l_music_btn"));
    EXPECT_FALSE(run.exists("img_c_pause_popup"));
    EXPECT_FALSE(run.isShown("img_l_music_close_btn"));

    run.skipIntro();
    ASSERT_TRUE(run.answer(Side::Left, true));
    // Within the 100 ms before the buttons go inert, a stop tap must not
    // open the pause over the coming question.
    ASSERT_TRUE(run.tap("img_l_stop"));
    EXPECT_FALSE(run.exists("img_c_pause_popup"));
    run.wait(300);
    ASSERT_TRUE(run.tap("img_r_stop"));
    EXPECT_FALSE(run.exists("img_c_pause_popup"));
    // 300 and 420 make 720 ms since the answer, past the 700 after which the stop button works
    // again.
    run.wait(420);
    ASSERT_TRUE(run.tap("img_r_stop"));
    EXPECT_TRUE(run.isShown("img_c_pause_popup"));
}

TEST(MatchFrameAnalytics, OnePingPerEntryNeverOnARestart) {
    Level2Run run("Scene.Game2");
    // The ping belongs to the entry itself: it is already recorded before the test runs a frame.
    EXPECT_EQ(run.pings(), std::vector<std::string>{PING});
    run.skipIntro();
    run.backKey();
    run.tap("img_c_restart_btn");
    run.wait(2200);
    EXPECT_EQ(run.pings().size(), 1u);
    run.backKey();
    ASSERT_TRUE(run.tap("img_c_exit_btn"));
    EXPECT_EQ(run.app->scenes().current(), "Scene.Menu");
    EXPECT_DOUBLE_EQ(run.app->mixer().volume(channel::MENU_MUSIC), 0.5);
    // Entered one after the other with no frame run by the test between them; each entry must add
    // its own ping, which makes three with the first.
    for (const char* scene : {"SceneAI.Game2_L", "SceneAI.Game2_R"}) run.app->scenes().gotoScene(scene);
    EXPECT_EQ(run.pings(), (std::vector<std::string>{PING, PING, PING}));
}

TEST(MatchFrameExit, LeavesNothingBehindAndNoTimerFiresAfterwards) {
    Level2Run run("Scene.Game2");
    run.skipIntro();
    // Leaving in the middle of the speech gives the exit a sounding channel to stop and words
    // still to come that must not be said.
    run.wait(1100);  // the first word is being said
    ASSERT_TRUE(run.backKey());
    ASSERT_TRUE(run.tap("img_c_exit_btn"));
    EXPECT_EQ(run.app->scenes().current(), "Scene.Menu");
    EXPECT_EQ(run.plays(channel::CLICK), 1);
    EXPECT_EQ(run.app->mixer().report(1).state, engine::ChannelState::Stopped);
    EXPECT_FALSE(run.exists("img_c_pause_popup"));
    EXPECT_FALSE(run.exists("img_l_score"));
    // Counted after the exit, so any word that a leftover timer says in the next 10000 ms would
    // raise the number.
    const int words = run.plays(2);
    run.wait(10000);
    EXPECT_EQ(run.plays(2), words);
    EXPECT_EQ(run.app->mixer().report(channel::GAME_MUSIC).state, engine::ChannelState::Stopped);
}

}  // namespace
}  // namespace game
