// Play without a finger: the switch's scan and its one key or tap, each
// bear's own keys in a match for two, and the longer waits a switch gets.

#include <gtest/gtest.h>

#include "game/settings/setting_list.h"
#include "game_fixture.h"
#include "level3/level3_run.h"

namespace game {
namespace {

using testing::GameRun;

TEST(AccessModes, TheSwitchScansAtItsIntervalAndATapAnywherePresses) {
    GameRun run;
    run.settings->settings().setForThisRun(setting::SWITCH_MODE, true);
    run.start();
    EXPECT_SCRIPT_PASSES(run,
                         {"wait 1900", "expect focus_ring hidden", "wait 100", "expect img_start_btn inside focus_ring",
                          "wait 2000", "expect img_info_btn inside focus_ring"});
    // A new interval holds from the next step on.
    run.settings->settings().setForThisRun(setting::SCAN_INTERVAL, 1000);
    EXPECT_SCRIPT_PASSES(run, {"wait 1000", "expect img_start_btn inside focus_ring", "wait 1000",
                               "expect img_info_btn inside focus_ring",
                               // Far from any button: the switch is the whole screen.
                               "touch began 900 1200", "touch ended 900 1200", "wait 100", "expect scene Scene.Info"});
}

TEST(AccessModes, WithTheSwitchOffTheRingWaitsForAKeyAndTouchesAreAsEver) {
    GameRun run;
    run.start();
    EXPECT_SCRIPT_PASSES(run,
                         {"wait 5000", "expect focus_ring hidden", "touch began 900 1200", "touch ended 900 1200",
                          "expect scene Scene.Welcome", "key tab", "expect img_start_btn inside focus_ring", "key down",
                          "expect img_info_btn inside focus_ring", "key up", "key space", "expect scene Scene.Menu"});
}

TEST(AccessModes, EachBearWalksItsOwnSideAndThePopupIsBoth) {
    GameRun run;
    run.start();
    EXPECT_SCRIPT_PASSES(
        run, {"goto Scene.Game2", "wait 2200", "key d", "expect img_l_yes_btn inside focus_ring_l", "key right",
              "expect img_r_yes_btn inside focus_ring_r", "key s", "key s",
              "expect img_l_stop inside focus_ring_l",  // the red bear's answers are not on its way
              "key left", "expect img_r_music_btn inside focus_ring_r", "key space", "wait 100",
              "expect img_c_pause_popup visible",
              // Both rings come up on the popup, from where they stood.
              "key right", "expect img_c_exit_btn inside focus_ring_r", "key down",
              "expect img_c_continue_btn inside focus_ring_r", "key d", "expect img_c_exit_btn inside focus_ring_l"});
}

TEST(AccessModes, NoBearHasKeysOfItsOwnWhileASwitchPlays) {
    GameRun run;
    run.settings->settings().setForThisRun(setting::SWITCH_MODE, true);
    run.start();
    // Every key is the switch, and the one ring walks both sides.
    EXPECT_SCRIPT_PASSES(run, {"goto Scene.Game2", "wait 4000", "expect focus_ring_l absent",
                               "expect focus_ring_r absent", "expect img_l_yes_btn inside focus_ring"});
}

TEST(AccessModes, ASwitchPlayersCountdownAndTheRobotWaitAWholeScanLonger) {
    const auto countdownMs = [](bool switchMode) {
        testing::Level3Run run("SceneAI.Game3_L");
        run.settings->settings().setForThisRun(setting::SWITCH_MODE, switchMode);
        run.app->scenes().gotoScene(scene::MENU);  // the visit takes the setting as it is entered
        run.app->scenes().gotoScene("SceneAI.Game3_L");
        const double entered = run.app->clock().now();
        run.waitFor([&] { return run.exists("bang_animation"); }, 120000);
        return run.app->clock().now() - entered;
    };
    // Five controls scanned every 2 s: ten seconds more before the bomb goes off.
    EXPECT_NEAR(countdownMs(true) - countdownMs(false), 10000, 100);
}

}  // namespace
}  // namespace game
