// The grown-ups' corner: each choice is written to the settings file at once
// and found again by the next launch; notices and analytics off keep the
// game quiet towards the service. (The check before the corner is off in
// these runs; its own tests and the corner scripts pass it.)

#include <gtest/gtest.h>

#include "game/settings/setting_list.h"
#include "game_fixture.h"

namespace game {
namespace {

using testing::GameRun;

// An answer from the service that carries a notice. The two raw strings join into one JSON text,
// so the comma closing the first belongs to it.
const char* const NOTICE = R"({"error":"","q":12,"uid":34,"notifyData":{"id":5,"message":"New fruit!",)"
                           R"("url":"https://example.org/news"}})";

// Counts the requested addresses that contain the path anywhere, so host and query do not matter.
// Each comparison adds 0 or 1.
int requestsTo(const GameRun& run, const std::string& path) {
    int count = 0;
    for (const std::string& url : run.http->requestedUrls()) count += url.find(path) != std::string::npos;
    return count;
}

TEST(CornerTest, EveryChoiceIsKeptForTheNextLaunch) {
    // One tap moves a choice one step: music goes from 100 to 75, sounds in two taps to 50, the
    // scan from 2 s to 3 s. A tap past the end of a choice changes nothing.
    const std::vector<std::string> choices = {
        "tap img_c_corner_music_less",     "tap img_c_corner_sounds_less",    "tap img_c_corner_sounds_less",
        "tap img_c_corner_muted_more",     "tap img_c_corner_age_less",       "tap img_c_corner_time_more",
        "tap img_c_corner_time_more",      "tap img_c_corner_classroom_more", "tap img_c_corner_classroom_more",
        "tap img_c_corner_kiosk_more",     "tap img_c_corner_notices_less",   "tap img_c_corner_analytics_less",
        "tap img_c_corner_analytics_less",  // already at its end: stays off
        "tap img_c_corner_motion_more",    "tap img_c_corner_scan_more",
    };
    // Checked twice, right after the taps and again in the next launch. The labels are worded for
    // reading, so "20 min" is stored as "20" and "3 s" as 3000.
    const std::vector<std::string> shown = {
        "expect lbl_c_corner_music text 75 %",    "expect lbl_c_corner_sounds text 50 %",
        "expect lbl_c_corner_muted text on",      "expect lbl_c_corner_age text 3-4",
        "expect lbl_c_corner_time text 20 min",   "expect lbl_c_corner_classroom text level 2",
        "expect lbl_c_corner_kiosk text on",      "expect lbl_c_corner_notices text off",
        "expect lbl_c_corner_analytics text off", "expect lbl_c_corner_motion text on",
        "expect lbl_c_corner_scan text 3 s",
    };
    std::string documents;
    {
        // The block ends this run before the next one opens the same folder.
        GameRun run;
        run.start();
        documents = run.documents;
        std::vector<std::string> lines = {"wait 500", "tap img_grownups_btn", "expect scene Scene.Corner"};
        lines.insert(lines.end(), choices.begin(), choices.end());
        lines.insert(lines.end(), shown.begin(), shown.end());
        EXPECT_SCRIPT_PASSES(run, lines);
    }
    GameRun again({.documents = documents});
    again.start();
    const Settings& settings = again.settings->settings();
    EXPECT_EQ(settings.get(setting::MUSIC_VOLUME), 75);
    // The single sounds control sets both the voice and the effect volume.
    EXPECT_EQ(settings.get(setting::VOICE_VOLUME), 50);
    EXPECT_EQ(settings.get(setting::EFFECT_VOLUME), 50);
    EXPECT_EQ(settings.get(setting::AGE_BAND), "3-4");
    EXPECT_EQ(settings.get(setting::PLAY_TIME_LIMIT), "20");
    EXPECT_EQ(settings.get(setting::CLASSROOM_LEVEL), 2);
    // Asked of the app rather than of the settings, which shows that the stored choice also takes
    // effect at launch.
    EXPECT_TRUE(again.app->isKiosk());
    EXPECT_TRUE(settings.get(setting::REDUCED_MOTION));
    EXPECT_EQ(settings.get(setting::SCAN_INTERVAL), 3000);
    // No choice is tapped this time, so the labels can only show what came from the file.
    std::vector<std::string> lines = {"wait 500", "tap img_grownups_btn"};
    lines.insert(lines.end(), shown.begin(), shown.end());
    lines.insert(lines.end(), {"key back", "expect scene Scene.Welcome"});
    EXPECT_SCRIPT_PASSES(again, lines);
}

// Tapped in a run of its own and as the last tap: once the switch is on, a touch anywhere presses
// whatever the ring is on, so later taps would not pick their own buttons.
TEST(CornerTest, OneSwitchIsTurnedOnThere) {
    GameRun run;
    run.start();
    EXPECT_SCRIPT_PASSES(run, {"wait 500", "tap img_grownups_btn", "tap img_c_corner_switch_more",
                               "expect lbl_c_corner_switch text on"});
    EXPECT_TRUE(run.settings->settings().get(setting::SWITCH_MODE));
}

TEST(CornerTest, NoticesOffShowNoNoticeOnTheMenu) {
    // The run with notices on proves that this answer does raise the alert, so its absence in the
    // other run is due to the setting.
    for (const bool notices : {true, false}) {
        GameRun run;
        // Set before the start, so the choice already holds when the first request goes out.
        run.settings->settings().set(setting::NOTICES, notices);
        run.start();
        run.http->answer(run.http->pendingUrls()[0], 200, NOTICE);
        run.app->runFrame();
        EXPECT_SCRIPT_PASSES(run, {"tap img_start_btn", notices ? "expect alert System Message" : "expect alert none"});
    }
}

TEST(CornerTest, AnalyticsOffSendsNoPingWhenAMatchStarts) {
    // With analytics on, the same steps must send exactly one ping; without that run a count of 0
    // would prove little.
    for (const bool analytics : {true, false}) {
        GameRun run;
        run.settings->settings().set(setting::ANALYTICS, analytics);
        run.start();
        EXPECT_SCRIPT_PASSES(run, {"goto Scene.Game2", "wait 500", "expect scene Scene.Game2"});
        EXPECT_EQ(requestsTo(run, "/cgi-bin/zjump.pl"), analytics ? 1 : 0);
    }
}

// Fifteen minutes pass without a limit, so a limit of ten is already used up when it is chosen and
// the rest comes within 100 ms. Leaving the rest starts the count again: 590 s later the title
// still shows, and 11 s more make 601 s, past the 600 s allowed.
TEST(CornerTest, ThePlayTimeCountsFromTheLastRestAndALimitChosenLateHoldsAtOnce) {
    GameRun run;
    run.start();
    EXPECT_SCRIPT_PASSES(run, {"wait 600000", "wait 300000", "expect scene Scene.Welcome"});  // no limit
    run.settings->settings().set(setting::PLAY_TIME_LIMIT, std::string("10"));
    EXPECT_SCRIPT_PASSES(
        run, {"wait 100", "expect scene Scene.Resting", "tap img_grownups_btn", "expect scene Scene.Welcome",
              "wait 590000", "expect scene Scene.Welcome", "wait 11000", "expect scene Scene.Resting"});
}

}  // namespace
}  // namespace game
