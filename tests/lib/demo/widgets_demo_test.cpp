/*
 * Runs the widgets demo headless from a script file and checks that every step passes and that a
 * screenshot comes out at the end.
 */
#include "lib/demo/widgets_demo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/script/script_runner.h"
#include "test_app.h"

namespace lib::demo {
namespace {

std::vector<std::string> scriptLines(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

TEST(WidgetsDemoTest, TheScriptedWalkThroughPassesAndLeavesAScreenshot) {
    engine::AppConfig config = engine::testing::testConfig();
    config.resourcesDir = FRUITBEARS_ASSETS_DIR;
    engine::RunOptions options;
    options.headless = true;
    options.seed = 7;
    options.system.documentsFolder = engine::testing::freshDocumentsFolder();
    engine::App app(config, options);
    registerWidgetsDemo(app);

    // The script stands beside this suite, two folders up from the engine's test data.
    auto lines = scriptLines(
        (std::filesystem::path(FRUITBEARS_TEST_DATA) / ".." / ".." / "lib" / "scripts" / "widgets_demo.script")
            .string());
    // A file that cannot be opened yields no lines, and a nearly empty script would pass with
    // nothing checked; this stops the test before that.
    ASSERT_GT(lines.size(), 10u);
    const auto shot = (std::filesystem::path(FRUITBEARS_TEST_OUTPUT) / "widgets_demo.png").string();
    lines.push_back("screenshot " + shot);

    engine::log::Capture capture;
    engine::ScriptRunner runner(app);
    EXPECT_EQ(runner.runLines(lines), 0);
    EXPECT_EQ(runner.failed(), 0);
    // The log is searched as well as the counter, so a failed step shows up with its own text.
    for (const auto& line : capture.lines()) EXPECT_FALSE(line.starts_with("FAIL")) << line;
    EXPECT_TRUE(std::filesystem::exists(shot));
    app.finish();
}

}  // namespace
}  // namespace lib::demo
