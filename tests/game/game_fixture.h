#pragma once

// One run of the real game on the headless backend: the recording mixer
// and links, a fake service, a fresh documents folder and a fixed seed.
// Tests drive it with the same commands a script uses.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/backend/headless_backend.h"
#include "engine/net/fake_http_client.h"
#include "engine/script/script_runner.h"
#include "game/config.h"
#include "game/scenes.h"
#include "game/settings/live_settings.h"
#include "game/settings/setting_list.h"
#include "test_app.h"

namespace game::testing {

struct RunSetup {
    std::string platform = "Linux";
    std::string model = "PC";
    std::string language = "en";
    /// Empty: a fresh folder. Two runs given the same folder are two
    /// launches of one installation.
    std::string documents;
    std::uint64_t seed = 1;
    bool kiosk = false;
    /// The grown-up's check before links, off unless a test asks for it
    /// (as --no-grown-up-gate does), so links open at once.
    bool grownUpGate = false;
    /// Starts with all sound off, as --mute does.
    bool muted = false;
    /// The spoken words' language, as --words gives it; empty: the default.
    std::string spokenWords;
    /// One switch plays, as --switch gives it.
    bool switchMode = false;
    /// Less motion, as --reduced-motion gives it.
    bool reducedMotion = false;
    /// The age band the levels' timing follows, for this run; none: the settings file's.
    std::optional<std::string> ageBand;
    /// How the headless backend draws screenshots.
    engine::DrawMode drawMode = engine::DrawMode::Fast;
    /// The levels on the menu.
    LevelTable levels = builtInLevels();
    /// Whether the levels' how-to sentences count as said before the run,
    /// so that every intro begins at entry; a test of the sentences says no.
    bool howToSaid = true;
};

class GameRun {
public:
    explicit GameRun(const RunSetup& setup = {}) {
        engine::RunOptions options;
        options.headless = true;
        options.seed = setup.seed;
        options.kiosk = setup.kiosk;
        options.system.platformName = setup.platform;
        options.system.model = setup.model;
        options.system.uiLanguage = setup.language;
        options.system.deviceId = "test-device";
        documents = setup.documents.empty() ? engine::testing::freshDocumentsFolder() : setup.documents;
        options.system.documentsFolder = documents;
        auto fake = std::make_unique<engine::FakeHttpClient>();
        http = fake.get();
        engine::AppParts parts;
        parts.http = std::move(fake);
        auto headless = std::make_unique<engine::HeadlessBackend>(appConfig().contentSize, appConfig().resourcesDir,
                                                                  setup.drawMode);
        backend = headless.get();
        parts.backend = std::move(headless);
        app = std::make_unique<engine::App>(appConfig(), options, std::move(parts));
        settings = std::make_unique<LiveSettings>(*app, StartingSettings{.muted = setup.muted,
                                                                         .grownUpGate = setup.grownUpGate,
                                                                         .spokenWords = setup.spokenWords,
                                                                         .switchMode = setup.switchMode,
                                                                         .reducedMotion = setup.reducedMotion});
        if (setup.ageBand) settings->settings().setForThisRun(setting::AGE_BAND, *setup.ageBand);
        // Each run says the sentences once of its own, as a launch of the game does.
        LevelTable levels = setup.levels;
        for (Level& level : levels) level.howToSaid = std::make_shared<bool>(setup.howToSaid);
        registerScenes(*app, settings->settings(), std::move(levels));
    }

    /// Goes to the first scene, as the entry does.
    void start() { app->scenes().gotoScene(FIRST_SCENE); }

    /// Runs script lines; returns the lines printed, the last being
    /// "N passed, M failed".
    std::vector<std::string> script(const std::vector<std::string>& lines) {
        engine::log::Capture capture;
        engine::ScriptRunner runner(*app);
        runner.runLines(lines);
        failed = runner.failed();
        return capture.lines();
    }

    std::unique_ptr<engine::App> app;
    /// Made after the app and dropped before it, as in the game.
    std::unique_ptr<LiveSettings> settings;
    engine::HeadlessBackend* backend = nullptr;
    engine::FakeHttpClient* http = nullptr;
    std::string documents;
    int failed = 0;
};

/// Runs the lines and expects every check in them to hold.
#define EXPECT_SCRIPT_PASSES(run, ...)                                    \
    do {                                                                  \
        const auto printed_ = (run).script(__VA_ARGS__);                  \
        EXPECT_EQ((run).failed, 0) << ::testing::PrintToString(printed_); \
    } while (false)

}  // namespace game::testing
