// The game killed at random moments of its start-up and its exit, while it
// writes the player's files: whenever it is killed, each file is the old one
// or the new one, never half, and once there never lost.

#include <gtest/gtest.h>

#include <random>

#include "fault_run.h"
#include "net/local_http_server.h"
#include "support/game_process.h"
#include "system/temp_folder.h"

namespace game::fault {
namespace {

TEST(KilledWhileWritingTest, TheFilesAreAlwaysWholeAndTheCountNeverGoesBack) {
    engine::testing::TempFolder folder;
    const std::filesystem::path documents = folder.path() / "documents";
    const std::filesystem::path script = folder.path() / "short.script";
    std::ofstream(script) << "expect scene Scene.Welcome\nwait 100\n";
    const std::map<std::string, std::string> offline = {
        {"FRUITBEARS_SERVICE_HOST", "127.0.0.1:" + std::to_string(engine::testing::closedPort())}};
    // A launch takes some tens of milliseconds: the kills fall all over it,
    // the settings' first writes, the config's and the exit save alike.
    std::mt19937 random(12);
    std::uniform_int_distribution<long> moment(0, 120'000);
    std::int64_t lastCount = 0;
    bool settingsSeen = false, configSeen = false;
    int completed = 0;
    for (int run = 0; run < 40; ++run) {
        const auto outcome = fruitbears::testing::runProgram(
            FRUITBEARS_GAME_PROGRAM, {"--script", script.string(), "--documents", documents.string()}, offline,
            run % 8 == 7 ? 0 : moment(random));
        if (outcome.exitCode == 0) ++completed;
        const nlohmann::json settings = decodedFile(documents / "setting.jsn");
        const nlohmann::json config = decodedFile(documents / "config.txt");
        if (settingsSeen || !settings.is_null()) {
            settingsSeen = true;
            ASSERT_TRUE(settings.is_object()) << "run " << run << ": " << settings.dump();
            // A first run killed between its first defaults and the count
            // leaves no count yet, which the game reads as 0, as here.
            const std::int64_t count = settings.value("launchTimes", std::int64_t(0));
            EXPECT_GE(count, lastCount) << "run " << run;
            lastCount = count;
        }
        if (configSeen || !config.is_null()) {
            configSeen = true;
            ASSERT_TRUE(config.is_object()) << "run " << run;
        }
    }
    EXPECT_TRUE(settingsSeen && configSeen);
    EXPECT_GE(completed, 5);  // every eighth run is left to finish
    EXPECT_GE(lastCount, completed);
}

}  // namespace
}  // namespace game::fault
