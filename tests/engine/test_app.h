#pragma once

// A headless app over the test pictures, with a fixed seed: what every
// engine test that needs the whole loop starts from.

#include <memory>

#include "engine/app/app.h"

namespace engine::testing {

inline AppConfig testConfig() {
    AppConfig config;
    config.title = "engine test";
    config.contentSize = {960, 1280};
    config.resourcesDir = FRUITBEARS_TEST_DATA;
    return config;
}

inline std::unique_ptr<App> makeTestApp(std::uint64_t seed = 1) {
    RunOptions options;
    options.headless = true;
    options.seed = seed;
    return std::make_unique<App>(testConfig(), options);
}

}  // namespace engine::testing
