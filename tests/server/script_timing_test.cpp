// A script that waits a fixed time after the start sees the same answer of
// the real stand-in service on every run, however fast the machine is.

#include <gtest/gtest.h>

#include "service_process.h"
#include "support/game_process.h"
#include "system/temp_folder.h"

namespace service::testing {
namespace {

TEST(ScriptTimingTest, AFixedWaitSeesTheServiceAnswerOnEveryRun) {
    engine::testing::TempFolder folder;
    const nlohmann::json config = {
        {"apps", {{"280", {{"notice", {{"id", 3}, {"message", "Fresh fruit!"}, {"url", "https://n.example/3"}}}}}}}};
    ServiceProcess service(serviceArgs(folder.path(), config));
    ASSERT_NE(service.port(), 0);
    // On the headless clock a second passes in a few milliseconds: without
    // waiting for the network the notice would rarely be there yet.
    const std::filesystem::path script = folder.write("notice.script",
                                                      "expect printed AppInfo DataLoaded:\tfalse\n"
                                                      "wait 1000\n"
                                                      "tap img_start_btn\n"
                                                      "expect scene Scene.Menu\n"
                                                      "expect alert System Message\n");
    const std::map<std::string, std::string> env = {{"FRUITBEARS_SERVICE_HOST", service.host()},
                                                    {"FRUITBEARS_STAGING_HOST", service.host()},
                                                    {"FRUITBEARS_ANALYTICS_HOST", service.host()},
                                                    {"FRUITBEARS_PROBE_URL", service.url("/")}};
    for (int run = 0; run < 5; ++run) {
        const std::string documents = (folder.path() / ("documents-" + std::to_string(run))).string();
        const auto outcome = fruitbears::testing::runProgram(
            FRUITBEARS_GAME_PROGRAM, {"--script", script.string(), "--documents", documents, "--seed", "7"}, env);
        EXPECT_EQ(outcome.exitCode, 0) << "run " << run << "\n" << outcome.text();
        EXPECT_TRUE(outcome.printed("3 passed, 0 failed")) << "run " << run;
    }
}

}  // namespace
}  // namespace service::testing
