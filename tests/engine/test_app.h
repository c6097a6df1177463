#pragma once

// A headless app over the test pictures, with a fixed seed: what every
// engine test that needs the whole loop starts from.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/app.h"

namespace engine::testing {

inline AppConfig testConfig() {
    AppConfig config;
    config.title = "engine test";
    config.contentSize = {960, 1280};
    config.resourcesDir = FRUITBEARS_TEST_DATA;
    return config;
}

/// A fresh, empty documents folder for one test app, so tests never touch
/// the player's own files.
inline std::string freshDocumentsFolder() {
    static std::atomic<int> counter{0};
    const auto dir = std::filesystem::temp_directory_path() /
                     ("fruitbears-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    return dir.string();
}

inline std::unique_ptr<App> makeTestApp(std::uint64_t seed = 1, AppParts parts = {}) {
    RunOptions options;
    options.headless = true;
    options.seed = seed;
    options.system.documentsFolder = freshDocumentsFolder();
    options.system.deviceId = "test-device";
    return std::make_unique<App>(testConfig(), options, std::move(parts));
}

}  // namespace engine::testing
