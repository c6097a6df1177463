// The controls each screen offers, in the order keys and a switch will walk
// them: only what can be acted on now is listed, popups, the grown-ups'
// check and alerts hide the screen below them.

#include <gtest/gtest.h>

#include "game_fixture.h"

namespace game {
namespace {

using testing::GameRun;

// One screen to check. The road is played after a first wait on the title, so an empty road means
// the title itself, and the screen text is used only in the failure message.
struct ScreenCase {
    const char* screen;
    std::vector<std::string> road;  // script lines from the title
    const char* controls;           // what `expect controls` must list
};

TEST(ScreenControls, EachScreenListsItsControlsInOrder) {
    // The lists are exact, so a control that is missing, extra or out of order fails. Turning the
    // music off swaps img_sound_btn for img_sound_close_btn in the same place. Go is listed only
    // once a bear is chosen, or at once for level 1. A paused match lists the popup's three
    // buttons and nothing of the game, and in level 3 the right side's buttons are absent while
    // the left bear is to act.
    const ScreenCase cases[] = {
        {"title", {}, "img_start_btn img_info_btn img_sound_btn img_grownups_btn"},
        {"title, music off", {"tap img_sound_btn"}, "img_start_btn img_info_btn img_sound_close_btn img_grownups_btn"},
        {"info", {"tap img_info_btn"}, "img_back_btn img_how_to_btn"},
        {"menu", {"tap img_start_btn"}, "img_l_card img_c_card img_r_card img_info_btn img_sound_btn img_grownups_btn"},
        {"players, none chosen",
         {"tap img_start_btn", "tap img_r_card"},
         "img_l_bear img_r_bear img_back_btn img_info_btn img_sound_btn img_how_to_btn"},
        {"players, one chosen",
         {"tap img_start_btn", "tap img_r_card", "tap img_l_bear_over"},
         "img_l_bear img_r_bear img_back_btn img_go_btn img_info_btn img_sound_btn img_how_to_btn"},
        {"players of level 1",
         {"tap img_start_btn", "tap img_c_card"},
         "img_back_btn img_go_btn img_info_btn img_sound_btn img_how_to_btn"},
        {"level 2 intro", {"goto Scene.Game2", "wait 500"}, "none"},
        {"level 2 live",
         {"goto Scene.Game2", "wait 6000"},
         "img_l_yes_btn img_l_no_btn img_r_yes_btn img_r_no_btn img_l_stop img_l_music_btn img_r_stop img_r_music_btn"},
        {"level 2 paused",
         {"goto Scene.Game2", "wait 6000", "key back"},
         "img_c_continue_btn img_c_restart_btn img_c_exit_btn"},
        {"level 1 live: the fruit in the tree's order, then the columns",
         {"goto Scene.Game1", "wait 6000"},
         "img_c_fruit13 img_c_fruit2 img_c_fruit4 img_c_fruit9 img_c_fruit5 img_c_fruit25 img_c_fruit22 img_c_fruit24 "
         "img_c_fruit20 img_c_fruit21 img_c_fruit12 img_c_fruit18 img_c_fruit8 img_c_fruit17 img_c_fruit15 "
         "img_c_fruit16 img_c_fruit10 img_c_fruit11 img_c_fruit6 img_c_fruit19 img_c_fruit14 img_c_fruit7 "
         "img_c_fruit23 img_c_fruit1 img_c_fruit3 img_l_stop img_l_music_btn img_r_stop img_r_music_btn"},
        {"level 3 for two, the blue bear holding the bomb",
         {"goto Scene.Game3", "wait 6000"},
         "img_l_number_btn img_l_fruit_btn img_l_colour_btn img_c_stop img_c_music_btn"},
        {"level 3 robot on the right",
         {"goto SceneAI.Game3_L", "wait 6000"},
         "img_l_number_btn img_l_fruit_btn img_l_colour_btn img_c_stop img_c_music_btn"},
    };
    // Every case gets a run of its own, so a sound switch or a chosen bear cannot leak into the
    // next one.
    for (const ScreenCase& c : cases) {
        GameRun run;
        run.start();
        std::vector<std::string> lines = {"wait 500"};
        lines.insert(lines.end(), c.road.begin(), c.road.end());
        // Comes last, after the whole road, so it describes the screen the road ended on.
        lines.push_back(std::string("expect controls ") + c.controls);
        const auto printed = run.script(lines);
        // The message is put together only when the check fails, so the printed lines are indexed
        // only then.
        EXPECT_EQ(run.failed, 0) << c.screen << ": " << printed.at(printed.size() - 2);
    }
}

TEST(ScreenControls, TheGrownUpsCheckHidesTheScreenAndGivesItBackWhenClosed) {
    // With these options the info screen offers img_mail_btn as well, which the default run above
    // does not list. That button is what brings up the check.
    GameRun run({.platform = "Android", .grownUpGate = true});
    run.start();
    // While the check is open its ten digits, erase and back are the complete list, with nothing
    // of the info screen between them. Closing it must give back exactly the list seen before, in
    // the same order.
    const auto printed = run.script(
        {"wait 500", "tap img_info_btn", "expect controls img_back_btn img_mail_btn img_how_to_btn", "tap img_mail_btn",
         "expect controls img_c_gate_key0 img_c_gate_key1 img_c_gate_key2 img_c_gate_key3 img_c_gate_key4 "
         "img_c_gate_key5 img_c_gate_key6 img_c_gate_key7 img_c_gate_key8 img_c_gate_key9 "
         "img_c_gate_erase img_c_gate_back",
         "tap img_c_gate_back", "expect controls img_back_btn img_mail_btn img_how_to_btn"});
    EXPECT_EQ(run.failed, 0) << printed.back();
}

TEST(ScreenControls, AnAlertHidesTheScreenBelowIt) {
    GameRun run;
    run.start();
    // Raised directly over the title, with a handler that ignores the answer, because only the
    // list of controls matters here.
    run.app->alerts().show("Rate us", "Do you like it?", {"Yes", "Later"}, [](int) {});
    // Alert buttons are numbered from 1 in the order given, so alert_button1 is "Yes" and "alert
    // 2" answers "Later". The title's four controls must then be back.
    const auto printed = run.script({"expect controls alert_button1 alert_button2", "alert 2",
                                     "expect controls img_start_btn img_info_btn img_sound_btn img_grownups_btn"});
    EXPECT_EQ(run.failed, 0) << printed.back();
}

}  // namespace
}  // namespace game
