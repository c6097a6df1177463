#pragma once

// The real game for a soak: headless, seeded, a fresh documents folder and a
// service that never answers, its settings made after the app and dropped
// before it, on the title.

#include <memory>

#include "engine/app/app.h"
#include "engine/net/fake_http_client.h"
#include "game/config.h"
#include "game/scenes.h"
#include "game/settings/live_settings.h"
#include "test_app.h"

namespace game::testing {

struct SoakRun {
    SoakRun(std::uint64_t seed, const std::string& deviceId, const LevelTable& levels = builtInLevels()) {
        engine::RunOptions options;
        options.headless = true;
        options.seed = seed;
        options.system.documentsFolder = engine::testing::freshDocumentsFolder();
        options.system.deviceId = deviceId;
        engine::AppParts parts;
        parts.http = std::make_unique<engine::FakeHttpClient>();  // the service never answers
        app = std::make_unique<engine::App>(appConfig(), options, std::move(parts));
        settings = std::make_unique<LiveSettings>(*app, StartingSettings{});
        registerScenes(*app, settings->settings(), levels);
        app->scenes().gotoScene(FIRST_SCENE);
    }
    ~SoakRun() { settings.reset(); }

    std::unique_ptr<engine::App> app;
    std::unique_ptr<LiveSettings> settings;
};

}  // namespace game::testing
