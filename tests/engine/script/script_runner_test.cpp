/*
 * Plays short scripts through a ScriptRunner on a test App and checks the exit code and the
 * printed lines. The fixture registers two small scenes, run() plays a list of script lines under
 * a log capture, and the tests compare what was captured with exact FAIL lines and the closing
 * tally. The scenes give the commands something to act on: named objects, a button, a timer,
 * sounds, a link and an alert. Display objects, clock and scenes belong to the App, so a second
 * run() inside one test carries on where the first stopped.
 */
#include "engine/script/script_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "test_app.h"

namespace engine {
namespace {

// A small screen: a picture, a label and a button that leaves for the
// second scene from inside its own touch handler.
class FirstScene : public Scene {
public:
    explicit FirstScene(App& app) : app_(app) {}
    void enter(const SceneParams& params) override {
        group_ = app_.display().newGroup();
        // Rectangles are placed by their centre: 960 by 1280 at (480, 640) covers 0 to 960 across
        // and 0 to 1280 down. The local handle may go out of scope, since the group keeps the
        // object on the screen.
        auto paper = app_.display().newRect(group_.get(), 960, 1280);
        paper->x = 480;
        paper->y = 640;
        paper->fill = {1, 0.95f, 0.8f, 1};
        auto card = app_.display().newRect(group_.get(), 400, 200, 40);
        card->x = 480;
        card->y = 900;
        card->fill = {0.5f, 0.8f, 0.3f, 1};
        card->stroke = {0.2f, 0.4f, 0.1f, 1};
        card->strokeWidth = 8;
        card->rotation = -10;
        auto bg = app_.display().newImage(group_.get(), "pic/red.png");
        bg->value = "img_bg";
        bg->x = 100;
        bg->y = 200;
        // A "goto First" without data gives "Level 0"; with data=3 the label reads "Level 3",
        // which the first script expects word for word.
        auto label = app_.display().newText(group_.get(), "Level " + std::to_string(params.get("data").value_or(0)));
        label->value = "lbl_title";
        label->color = {0.1f, 0.2f, 0.5f, 1};
        label->x = 480;
        label->y = 100;
        // Releasing the button changes the scene, and exit() then removes the group that holds
        // this very button. The script's press and release drive that path.
        auto go = app_.newButton(controls_, group_.get(),
                                 {"pic/button.png", "pic/over.png", {}, [this] { app_.scenes().gotoScene("Second"); }});
        go->setTag("img_go_btn");
        go->x = 480;
        go->y = 640;
        // Mirrored on purpose for the scripts: a press has to find the button though its
        // horizontal scale is negative, and the dump has to print -1.
        go->xScale = -1;
        timers_.after(1000, [this] { log::print("a second went by"); });
        // The result tells whether the key was handled. Key releases and unknown keys return
        // false, and for "o" the answer is whatever openUrl reports.
        key_ = KeyListener(app_.keys(), [this](const KeyEvent& e) {
            if (e.phase != "down") return false;
            if (e.keyName == "m") {
                app_.mixer().setVolume(7, 0.5);
                // Channel 7 loops without end while channel 10 plays the same sound once, so after
                // a short wait a script can find one still playing and the other stopped.
                app_.mixer().play(app_.mixer().load("sound/beep.wav"), 7, Loop::Forever);
                app_.mixer().play(app_.mixer().load("sound/beep.wav"), 10);
                return true;
            }
            if (e.keyName == "o") return app_.system().openUrl("https://example.org/rate");
            if (e.keyName != "back") return false;
            app_.alerts().show("Leave?", "Really leave?", {"Yes", "No"}, [](int) {});
            return true;
        });
    }
    void exit() override {
        // Timer and key callbacks capture this and app_, so both are stopped before the objects
        // go. A timer left running could call into a scene that no longer exists.
        timers_.cancelAll();
        key_.reset();
        group_->removeSelf();
    }

private:
    // Must stay above timers_ and controls_: members are initialised in the order they are
    // declared, and both of those are built from app_.
    App& app_;
    GroupPtr group_;
    TimerSet timers_{app_.timers()};
    ControlSet controls_{app_.controls(), app_.touches()};
    KeyListener key_;
};

class SecondScene : public Scene {
public:
    explicit SecondScene(App& app) : app_(app) {}
    void enter(const SceneParams&) override {
        // With nullptr for a parent the dot belongs to no group of this scene, so exit() has to
        // remove the dot itself.
        dot_ = app_.display().newCircle(nullptr, 40);
        dot_->value = "img_dot";
        dot_->x = 300;
        dot_->y = 300;
        dot_->fill = {0.2f, 0.6f, 1, 1};
    }
    void exit() override { dot_->removeSelf(); }

private:
    App& app_;
    CirclePtr dot_;
};

struct ScriptRunnerTest : ::testing::Test {
    std::unique_ptr<App> app = testing::makeTestApp();
    void SetUp() override {
        // The scenes are built by these factories when a script goes to them, not here. A test
        // that never says goto, such as the one on boxes, works on a display without them.
        app->scenes().add("First", [this] { return std::make_unique<FirstScene>(*app); });
        app->scenes().add("Second", [this] { return std::make_unique<SecondScene>(*app); });
    }
    // The capture is opened before the runner is made, so the result holds what the script's run
    // printed, the tally last. The exit code comes back through code, which callers preset to -1
    // so that an untouched value cannot pass for success.
    std::vector<std::string> run(const std::vector<std::string>& lines, int& code) {
        log::Capture capture;
        ScriptRunner runner(*app);
        code = runner.runLines(lines);
        return capture.lines();
    }
};

// Eleven of the lines are expects and all hold, hence "11 passed"; goto, wait, press and release
// add nothing to the tally when they succeed. "@pic/red.png" finds an object by its picture
// instead of its name. While the button is held its "_over" picture is the one shown, so that is
// the name to release.
TEST_F(ScriptRunnerTest, WalksAScreenAndPassesWhatHolds) {
    int code = -1;
    const auto out = run(
        {
            "# a comment line",
            "goto First data=3",
            "expect scene First",
            "expect lbl_title text Level 3",
            "expect img_bg image pic/red.png",
            "expect @pic/red.png at 100 200",
            "expect img_go_btn_over hidden",
            "expect img_nothing absent",
            "wait 1000",
            "expect printed a second went by",
            "press img_go_btn",
            "expect img_go_btn_over visible",
            "release img_go_btn_over",
            "expect scene Second",
            "expect img_bg absent",
            "expect img_dot at 300 300",
        },
        code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out.back(), "11 passed, 0 failed") << ::testing::PrintToString(out);
}

TEST_F(ScriptRunnerTest, FailuresAreReportedByLineAndTheRunGoesOn) {
    int code = -1;
    const auto out = run(
        {
            "goto First",
            "expect scene Second",
            "tap img_missing",
            "wait 1500",
            "expect printed a second went by",
            "expect printed a second went by",  // printed once only
            "key m",
            "expect channel 7 volume 0.5",
            "expect channel 7 playing",
            "wait 300",
            "expect channel 10 stopped",
            "expect channel 7 paused",
            "expect opened none",
            "key o",
            "expect opened https://example.org/rate",
            "expect opened https://example.org/rate",
            "key back",
            "expect alert Leave?",
            "alert 2",
            "expect alert none",
            "flap wings",
            "expect lbl_title inside img_nothing",
        },
        code);
    EXPECT_EQ(code, 1);
    EXPECT_NE(std::find(out.begin(), out.end(), "FAIL line 2: expected scene Second, but it is 'First'"), out.end());
    EXPECT_NE(std::find(out.begin(), out.end(), "FAIL line 3: no shown object 'img_missing' to tap"), out.end());
    EXPECT_NE(
        std::find(out.begin(), out.end(), "FAIL line 6: expected the line 'a second went by' to have been printed"),
        out.end());
    EXPECT_NE(std::find(out.begin(), out.end(), "FAIL line 12: expected channel 7 paused, but it is playing"),
              out.end());
    EXPECT_NE(std::find(out.begin(), out.end(),
                        "FAIL line 16: expected 'https://example.org/rate' to have been opened, but nothing was"),
              out.end());
    EXPECT_NE(std::find(out.begin(), out.end(), "FAIL line 21: unknown command 'flap'"), out.end());
    EXPECT_NE(std::find(out.begin(), out.end(), "FAIL line 22: no object 'img_nothing'"), out.end());
    EXPECT_EQ(out.back(), "8 passed, 7 failed") << ::testing::PrintToString(out);
}

// The board spans 280 to 680 by 200 to 400 and the label 330 to 630 by 275 to 325, so the label
// fits the board but not the other way round. The group has no size of its own: its box comes from
// the two dots in it.
TEST_F(ScriptRunnerTest, InsideComparesOnScreenBoxesScaleAndGroupsIncluded) {
    auto board = app->display().newRect(nullptr, 400, 200);
    board->value = "img_board";
    board->x = 480;
    board->y = 300;
    auto row = app->display().newGroup();
    row->value = "grp_row";
    for (double x : {400.0, 560.0}) {
        auto dot = app->display().newCircle(row.get(), 20);
        dot->x = x;
        dot->y = 300;
    }
    auto label = app->display().newRect(nullptr, 300, 50);
    label->value = "lbl_wide";
    label->x = 480;
    label->y = 300;
    int code = -1;
    const auto out = run(
        {
            "expect grp_row inside img_board",
            "expect lbl_wide inside img_board",
            "expect img_board inside lbl_wide",
        },
        code);
    EXPECT_EQ(out.back(), "2 passed, 1 failed") << ::testing::PrintToString(out);
    EXPECT_NE(
        std::find(out.begin(), out.end(),
                  "FAIL line 3: expected 'img_board' (280 200 to 680 400) inside 'lbl_wide' (330 275 to 630 325)"),
        out.end());
    // Grown past the board, the label no longer fits.
    label->xScale = 1.5;
    run({"expect lbl_wide inside img_board"}, code);
    EXPECT_EQ(code, 1);
}

TEST_F(ScriptRunnerTest, NumbersOutOfRangeFailTheirLineInsteadOfRunningAway) {
    int code = -1;
    const auto out = run(
        {
            "goto First",
            "wait 1e200",
            "wait nan",
            "wait 1e9",
            "wait -5",
            "drag img_go_btn 1e300 10",
            "drag img_go_btn 10 10 inf",
            "touch began 10 10 1e20",
            "touch began 10 10 1.5",
            "alert 1e10",
            "goto First data=1e300",
            "expect channel 1e19 playing",
            "expect scene First",
        },
        code);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(out.back(), "1 passed, 11 failed") << ::testing::PrintToString(out);
    const auto has = [&](const std::string& line) { return std::find(out.begin(), out.end(), line) != out.end(); };
    EXPECT_TRUE(has("FAIL line 2: 'wait' needs a number from 0 to 600000 as word 2"));
    EXPECT_TRUE(has("FAIL line 6: 'drag' needs a number from -100000 to 100000 as word 3"));
    EXPECT_TRUE(has("FAIL line 8: 'touch' needs a whole number from 0 to 1000000 as word 5"));
    // A single wait may last up to 600000, so had "wait 1e9" been cut down to the limit instead of
    // refused, the clock would stand far beyond this.
    EXPECT_LT(app->clock().now(), 1000);  // none of the waits ran
}

// A script whose commands all succeed still fails when no expect ran. The missing check counts as
// the one failure in the tally.
TEST_F(ScriptRunnerTest, AScriptThatChecksNothingFails) {
    int code = -1;
    const auto out = run({"# only a comment", "goto First", "wait 100"}, code);
    EXPECT_EQ(code, 1);
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(out[out.size() - 2], "FAIL: the script checks nothing (it has no expect that ran)");
    EXPECT_EQ(out.back(), "0 passed, 1 failed");
}

// A script is read within the same bounds as the game's own files: the
// wrong file named (a device, something huge) fails at once.
TEST_F(ScriptRunnerTest, AScriptFileBeyondItsBoundsFailsWithoutRunning) {
    const auto folder = std::filesystem::path(FRUITBEARS_TEST_OUTPUT);
    const auto huge = folder / "huge.script";
    std::ofstream(huge).close();
    // Growing the empty file to one byte over the limit sets its size without writing the content.
    std::filesystem::resize_file(huge, System::MAX_DOCUMENT_BYTES + 1);
    const auto longLine = folder / "long_line.script";
    std::ofstream(longLine) << "goto First\nprint " << std::string(System::MAX_LINE_BYTES, 'x') << "\n";
    const struct {
        std::string file, why;
    } cases[] = {
        {"/dev/zero", ""},
        {(folder / "no-such.script").string(), ""},
        {huge.string(), " (larger than 1048576 bytes)"},
        {longLine.string(), " (line 2 is longer than 4096 bytes)"},
    };
    for (const auto& c : cases) {
        log::Capture capture;
        EXPECT_EQ(ScriptRunner(*app).runFile(c.file), 1) << c.file;
        EXPECT_EQ(capture.lines(), (std::vector<std::string>{"FAIL line 0: cannot read script '" + c.file + "'" + c.why,
                                                             "0 passed, 1 failed"}));
    }
}

// The line is printed after the App is built but before the ScriptRunner is, so what an "expect
// printed" looks through has to reach back further than the runner's own start.
TEST(ScriptRunStartTest, TheLinesPrintedBeforeTheScriptStartsCanBeChecked) {
    RunOptions options;
    options.headless = true;
    options.seed = 1;
    options.script = "unused.script";
    options.system.documentsFolder = testing::freshDocumentsFolder();
    log::Capture quiet;
    App app(testing::testConfig(), options);
    log::print("printed during start-up");
    ScriptRunner runner(app);
    EXPECT_EQ(runner.runLines({"expect printed printed during start-up"}), 0);
}

TEST_F(ScriptRunnerTest, DumpDescribesEveryObjectAndScreenshotWritesAPicture) {
    // Kept in the build folder, so the picture can be looked at after a run.
    const auto file = std::filesystem::path(FRUITBEARS_TEST_OUTPUT) / "script_screenshot.png";
    // A picture left by an earlier run would otherwise satisfy the checks at the end.
    std::filesystem::remove(file);
    int code = -1;
    const auto out = run({"goto First data=1", "dump", "screenshot " + file.string(), "expect scene First"}, code);
    EXPECT_EQ(code, 0);
    // A dump line starts with the depth, the kind and the name, with "-" for no name. After the
    // visibility come x, y, both scales and the rotation, as the tilted card's -10 shows; images
    // and texts end with their picture or words.
    EXPECT_NE(std::find(out.begin(), out.end(), "1 group - visible 0 0 1 1 0 1"), out.end());
    EXPECT_NE(std::find(out.begin(), out.end(), "2 rect - visible 480 900 1 1 -10 1"), out.end());
    EXPECT_NE(std::find(out.begin(), out.end(), "2 image img_bg visible 100 200 1 1 0 1 pic/red.png"), out.end());
    EXPECT_NE(std::find(out.begin(), out.end(), "2 text lbl_title visible 480 100 1 1 0 1 \"Level 1\""), out.end());
    EXPECT_NE(std::find(out.begin(), out.end(), "2 group img_go_btn visible 480 640 -1 1 0 1"), out.end());
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

}  // namespace
}  // namespace engine
