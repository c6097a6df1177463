// The children's progress as a grown-up finds it past the corner: the page
// shows what the file holds, finds it again after a restart, forgets it on
// Clear, and nothing of it ever goes to the service.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/progress/progress.h"
#include "game_fixture.h"

namespace game {
namespace {

using testing::GameRun;

// Script lines from the title to the progress page. The closing scene check makes a wrong turn
// fail here rather than at the first label.
const std::vector<std::string> TO_THE_PAGE = {"wait 500", "tap img_grownups_btn", "tap img_c_corner_progress",
                                              "expect scene Scene.Progress"};

// Joins two script parts. The first is taken by value, so TO_THE_PAGE stays as it is and calls can
// be nested.
std::vector<std::string> then(std::vector<std::string> lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

TEST(ProgressPageTest, ShowsWhatWasRecordedAfterARestartUntilCleared) {
    // One folder serves all the runs of this test, which is what makes a new GameRun act as a
    // restart.
    const std::string documents = engine::testing::freshDocumentsFolder();
    std::filesystem::create_directories(documents);
    // deviceToday() returns a function, so the second pair of parentheses calls it. Using the real
    // date keeps the planted day from growing old.
    const std::string today = dateOfDay(deviceToday()());
    std::ofstream(std::filesystem::path(documents) / Progress::FILE_NAME)
        << R"({"days": {")" << today << R"(": {"fruit:lemon": [4, 2], "colour:green": [0, 3]}},
               "matches": {"1": 2, "3": 5}, "playedSeconds": 754})";
    // Each pair in the file is right answers, then wrong ones: lemon [4, 2] shows 4 and 2. A right
    // count of 0 hides its picture, as for green, and entries absent from the file show 0. The 754
    // seconds make 12 whole minutes, with the remaining 34 dropped.
    const std::vector<std::string> recorded = {
        "expect lbl_c_progress_fruit_lemon_right text 4",  "expect lbl_c_progress_fruit_lemon_wrong text 2",
        "expect img_c_progress_fruit_lemon_right visible", "expect lbl_c_progress_colour_green_wrong text 3",
        "expect img_c_progress_colour_green_right hidden", "expect lbl_c_progress_count_one_right text 0",
        "expect lbl_c_progress_matches_1 text level 1: 2", "expect lbl_c_progress_matches_2 text level 2: 0",
        "expect lbl_c_progress_matches_3 text level 3: 5", "expect lbl_c_progress_minutes text 12",
    };
    const std::vector<std::string> nothing = {
        "expect lbl_c_progress_fruit_lemon_right text 0",
        "expect img_c_progress_fruit_lemon_right hidden",
        "expect lbl_c_progress_colour_green_wrong text 0",
        "expect lbl_c_progress_matches_3 text level 3: 0",
        "expect lbl_c_progress_minutes text 0",
    };
    // The second launch shows that opening and leaving the page did not alter the stored progress.
    for (int launch = 0; launch < 2; ++launch) {
        GameRun run({.documents = documents});
        run.start();
        EXPECT_SCRIPT_PASSES(run, then(TO_THE_PAGE, recorded));
    }
    {
        // The braces end this run before the last one starts, so what follows has to come from the
        // file.
        GameRun run({.documents = documents});
        run.start();
        // Clear must empty the page already on display, without leaving and entering it again.
        EXPECT_SCRIPT_PASSES(run, then(then(TO_THE_PAGE, {"tap img_c_progress_clear"}), nothing));
        EXPECT_SCRIPT_PASSES(run, {"tap img_c_progress_back", "expect scene Scene.Corner"});
    }
    // A fresh run still shows nothing, so Clear reached the file and not just the labels.
    GameRun run({.documents = documents});
    run.start();
    EXPECT_SCRIPT_PASSES(run, then(TO_THE_PAGE, nothing));
}

TEST(ProgressPageTest, AnswersRecordedSendNothingToTheService) {
    GameRun run;
    run.start();
    EXPECT_SCRIPT_PASSES(run, {"wait 500", "tap img_start_btn", "tap img_l_card", "tap img_l_bear_over",
                               "tap img_r_bear_over", "tap img_go_btn", "wait 2100", "expect img_l_yes_btn visible"});
    // Taken once the match is live, so requests made on the way here are not counted against the
    // answers.
    const std::vector<std::string> requested = run.http->requestedUrls();
    const std::filesystem::path file = std::filesystem::path(run.documents) / Progress::FILE_NAME;
    // Reaching the first question writes nothing. That makes the file found after the match proof
    // that the answers were recorded.
    EXPECT_FALSE(std::filesystem::exists(file));
    // Two questions, each answered yes by the blue bear and no by the red.
    EXPECT_SCRIPT_PASSES(
        run, {"touch began 144 1075", "touch ended 144 1075", "wait 150", "touch began 806 1075",
              "touch ended 806 1075", "wait 850", "touch began 144 1075", "touch ended 144 1075", "wait 150",
              "touch began 806 1075", "touch ended 806 1075", "wait 3000", "expect scene Scene.Game2"});
    ASSERT_TRUE(std::filesystem::exists(file));
    // Comparing the whole list, not its length, catches any request sent since the snapshot,
    // whatever its address.
    EXPECT_EQ(run.http->requestedUrls(), requested);
}

}  // namespace
}  // namespace game
