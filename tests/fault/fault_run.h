#pragma once

// One launch of the real game with the real HTTP client, on a documents
// folder the test prepares, walking from the title through a level and back
// to the menu. What a fault run checks afterwards: the game played on, and
// the player's two files are still whole.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/script/script_runner.h"
#include "game/config.h"
#include "game/scenes.h"
#include "game/settings/live_settings.h"

namespace game::fault {

/// The road every fault run walks: title, menu, a level, back to the menu.
inline const std::vector<std::string> WALK = {
    "expect scene Scene.Welcome", "wait 1000",           "tap img_start_btn",
    "expect scene Scene.Menu",    "tap img_l_card",      "expect scene Scene.Person",
    "tap img_l_bear_over",        "tap img_r_bear_over", "tap img_go_btn",
    "expect scene Scene.Game2",   "wait 4000",           "goto Scene.Menu",
    "expect scene Scene.Menu",
};

/// Points every service setting at `host` for the runs made while alive.
class ServiceAt {
public:
    explicit ServiceAt(const std::string& host) {
        for (const char* name : {"FRUITBEARS_SERVICE_HOST", "FRUITBEARS_STAGING_HOST", "FRUITBEARS_ANALYTICS_HOST"})
            ::setenv(name, host.c_str(), 1);
        ::setenv("FRUITBEARS_PROBE_URL", ("http://" + host + "/").c_str(), 1);
    }
    ~ServiceAt() {
        for (const char* name : {"FRUITBEARS_SERVICE_HOST", "FRUITBEARS_STAGING_HOST", "FRUITBEARS_ANALYTICS_HOST",
                                 "FRUITBEARS_PROBE_URL"})
            ::unsetenv(name);
    }
};

struct Launch {
    int failedChecks = 0;
    std::vector<std::string> printed;

    bool saw(const std::string& line) const {
        for (const std::string& l : printed)
            if (l == line) return true;
        return false;
    }
};

/// Launches the game on `documents`, walks WALK and ends the run (the exit
/// save included). With `waitForNetwork` each frame waits for the answers
/// in flight, as a script run does; without, a service that never answers
/// is simply never heard from. `runUntil`, when given, keeps the frames
/// going after the walk until it holds (or for at most 30 s of real time),
/// so a check on what reached a service does not depend on the machine's load.
inline Launch launchGame(const std::string& documents, bool waitForNetwork = true,
                         const std::function<bool()>& runUntil = {}) {
    Launch launch;
    engine::log::Capture capture;
    {
        engine::RunOptions options;
        options.headless = true;
        options.seed = 3;
        options.system.documentsFolder = documents;
        options.system.deviceId = "fault-device";
        options.awaitNetwork = waitForNetwork;
        engine::App app(appConfig(), options);
        LiveSettings settings(app, {});
        registerScenes(app, settings.settings());
        app.scenes().gotoScene(FIRST_SCENE);
        engine::ScriptRunner runner(app);
        runner.runLines(WALK);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (runUntil && !runUntil() && std::chrono::steady_clock::now() < deadline) app.runFrame();
        launch.failedChecks = runner.failed();
        app.finish();
    }
    launch.printed = capture.lines();
    return launch;
}

/// A documents file decoded as JSON; null when it is missing or not JSON.
inline nlohmann::json decodedFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return nlohmann::json::parse(text, nullptr, false);
}

/// The two files of the player are whole: each is a JSON object.
inline void expectFilesWhole(const std::filesystem::path& documents) {
    const nlohmann::json settings = decodedFile(documents / "setting.jsn");
    EXPECT_TRUE(settings.is_object()) << "setting.jsn: " << settings.dump();
    EXPECT_TRUE(settings.value("launchTimes", nlohmann::json()).is_number()) << settings.dump();
    EXPECT_TRUE(decodedFile(documents / "config.txt").is_object()) << "config.txt";
}

}  // namespace game::fault
