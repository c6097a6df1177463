// The how-to sentences of a level's first intro in a run: said alone, the
// intro after them, held by the pause popup, and never again in the run.

#include <gtest/gtest.h>

#include "level2/level2_run.h"

namespace game {
namespace {

using testing::Level2Run;

// English "level2.mp3" is 6348 ms long; its end is seen at the next frame.
constexpr double HOW_TO_MS = 6348;
// The latest start of the intro after an undisturbed reading. The tests add the intro's usual
// times to it, such as 110 ms for the ready picture.
constexpr double INTRO_STARTS_BY_MS = HOW_TO_MS + 2 * engine::FRAME_MS;

// With howToSaid false the level's first entry says its sentences before the intro begins.
testing::RunSetup firstOfTheRun() {
    testing::RunSetup setup;
    setup.howToSaid = false;
    return setup;
}

// The word channels form a range with both ends included; READY and GO are asked for separately,
// so the intro's own calls count as words too.
bool anyWordChannelPlays(const engine::Mixer& mixer) {
    for (int c = channel::FIRST_WORD; c <= channel::LAST_WORD; ++c)
        if (mixer.isPlaying(c)) return true;
    return mixer.isPlaying(channel::READY) || mixer.isPlaying(channel::GO);
}

TEST(HowToIntro, NoWordIsSaidOverTheSentencesAndTheIntroFollowsThem) {
    Level2Run run("Scene.Game2", firstOfTheRun());
    engine::Mixer& mixer = run.app->mixer();
    run.until(50);
    EXPECT_EQ(mixer.report(channel::HOW_TO).path, "Audio/HowTo/level2.mp3");
    // Looks once per frame, so an overlap that lasts a single frame is caught. The time limit
    // inside also ends the loop if the sentences never stop.
    while (mixer.report(channel::HOW_TO).state != engine::ChannelState::Stopped) {
        ASSERT_FALSE(anyWordChannelPlays(mixer)) << "at " << run.now() << " ms";
        ASSERT_FALSE(run.exists("img_c_ready")) << "at " << run.now() << " ms";
        ASSERT_LT(run.now(), HOW_TO_MS + engine::FRAME_MS);
        run.wait(engine::FRAME_MS);
    }
    // Sentences cut short would leave the loop as well, so the lower bound tells a full reading
    // from a broken one.
    EXPECT_GT(run.now(), HOW_TO_MS - engine::FRAME_MS);

    // The whole intro, as at any other entry, once the sentences are over.
    run.until(INTRO_STARTS_BY_MS + 110);
    EXPECT_TRUE(run.isShown("img_c_ready"));
    EXPECT_TRUE(mixer.isPlaying(channel::READY));
    run.until(INTRO_STARTS_BY_MS + Level2Run::FIRST_QUESTION_MS + 20);
    EXPECT_TRUE(run.isShown("img_l_yes_btn"));
    EXPECT_TRUE(mixer.isPlaying(channel::GAME_MUSIC));
    // Pause is the phase reported while the question is up and the buttons work; it does not mean
    // that the pause popup is open.
    EXPECT_EQ(run.scene().frame().matchPhase(), MatchPhase::Pause);

    // The level's next entry in the same run, against the robot, starts at once.
    run.app->scenes().gotoScene("SceneAI.Game2_L");
    // now() and until() still count from the first entry, so the second one keeps its own start
    // and is timed on the clock directly.
    const double entered = run.app->clock().now();
    while (run.app->clock().now() < entered + 110) run.app->runFrame();
    EXPECT_TRUE(run.isShown("img_c_ready"));
    EXPECT_EQ(mixer.report(channel::HOW_TO).state, engine::ChannelState::Stopped);
    EXPECT_EQ(run.plays(channel::HOW_TO), 1);
}

TEST(HowToIntro, ThePausePopupHoldsTheSentencesAndTheWaitForThem) {
    Level2Run run("Scene.Game2", firstOfTheRun());
    engine::Mixer& mixer = run.app->mixer();
    run.until(1000);
    EXPECT_TRUE(run.isShown("img_l_stop"));
    ASSERT_TRUE(run.tap("img_l_stop"));
    EXPECT_TRUE(run.isShown("img_c_pause_popup"));
    EXPECT_TRUE(mixer.isPaused(channel::HOW_TO));
    run.until(20000);
    EXPECT_FALSE(run.exists("img_c_ready"));
    EXPECT_FALSE(run.isShown("img_l_yes_btn")) << "the level stays as it was before its start";

    ASSERT_TRUE(run.tap("img_c_continue_btn"));
    EXPECT_TRUE(mixer.isPlaying(channel::HOW_TO));
    // Held from 1000 to 20000 ms, everything after the sentences moves by 19000 ms. The ready
    // picture must be missing 110 ms before the shifted start and there 110 ms after it.
    run.until(19000 + INTRO_STARTS_BY_MS - 110);
    EXPECT_FALSE(run.exists("img_c_ready"));
    run.until(19000 + INTRO_STARTS_BY_MS + 110);
    EXPECT_TRUE(run.isShown("img_c_ready"));
}

TEST(HowToIntro, APauseOpenedAsTheSentencesEndHoldsTheIntroUntilContinue) {
    Level2Run run("Scene.Game2", firstOfTheRun());
    // The wait ends at the first frame that finds the channel stopped, which puts the pause
    // between the end of the sentences and the start of the intro.
    ASSERT_TRUE(
        run.waitFor([&] { return run.app->mixer().report(channel::HOW_TO).state == engine::ChannelState::Stopped; }));
    EXPECT_TRUE(run.backKey());
    EXPECT_TRUE(run.isShown("img_c_pause_popup"));
    run.wait(3000);
    EXPECT_FALSE(run.exists("img_c_ready"));
    ASSERT_TRUE(run.tap("img_c_continue_btn"));
    run.wait(110 + engine::FRAME_MS);
    EXPECT_TRUE(run.isShown("img_c_ready"));
}

TEST(HowToIntro, RestartDuringTheSentencesEndsThemAndBeginsTheMatch) {
    Level2Run run("Scene.Game2", firstOfTheRun());
    engine::Mixer& mixer = run.app->mixer();
    run.until(1000);
    // During the sentences the back key opens the pause popup, while during ready and go it is
    // consumed without effect.
    EXPECT_TRUE(run.backKey());
    ASSERT_TRUE(run.tap("img_c_restart_btn"));
    EXPECT_EQ(mixer.report(channel::HOW_TO).state, engine::ChannelState::Stopped);
    EXPECT_FALSE(run.exists("img_c_pause_popup"));
    // The match is timed from the restart at 1000 ms; the rest of the 6348 ms is not waited for.
    run.until(1000 + Level2Run::FIRST_QUESTION_MS + 20);
    EXPECT_TRUE(run.isShown("img_l_yes_btn"));
    EXPECT_TRUE(mixer.isPlaying(channel::GAME_MUSIC));
    EXPECT_EQ(run.plays(channel::HOW_TO), 1);
}

TEST(HowToIntro, MusicSwitchedOffDuringTheSentencesBeginsPaused) {
    Level2Run run("Scene.Game2", firstOfTheRun());
    run.until(1000);
    ASSERT_TRUE(run.tap("img_l_music_btn"));
    run.until(INTRO_STARTS_BY_MS + Level2Run::FIRST_QUESTION_MS + 20);
    EXPECT_TRUE(run.isShown("img_l_music_close_btn"));
    // The music is put on its channel but paused, so the next tap has something to resume.
    EXPECT_TRUE(run.app->mixer().isPaused(channel::GAME_MUSIC));
    ASSERT_TRUE(run.tap("img_l_music_close_btn"));
    EXPECT_TRUE(run.app->mixer().isPlaying(channel::GAME_MUSIC));
}

TEST(HowToIntro, LeavingDuringTheSentencesStopsThemAndNothingOfTheIntroFollows) {
    Level2Run run("Scene.Game2", firstOfTheRun());
    run.until(1000);
    EXPECT_TRUE(run.backKey());
    ASSERT_TRUE(run.tap("img_c_exit_btn"));
    EXPECT_EQ(run.app->scenes().current(), "Scene.Menu");
    EXPECT_EQ(run.app->mixer().report(channel::HOW_TO).state, engine::ChannelState::Stopped);
    // An intro still waiting for the sentences would start soon after 6348 ms, so by 12000 its
    // ready call and music would have been recorded.
    run.until(12000);
    EXPECT_EQ(run.plays(channel::READY), 0);
    EXPECT_EQ(run.plays(channel::GAME_MUSIC), 0);
}

}  // namespace
}  // namespace game
