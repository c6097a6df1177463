#pragma once

// A headless test app with the toolkit's stage over it, and a helper to
// step the virtual clock by whole frames.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "lib/display/stage.h"
#include "test_app.h"

namespace lib::testing {

struct StageTest : ::testing::Test {
    std::unique_ptr<engine::App> app = engine::testing::makeTestApp();
    display::StagePtr stage = display::Stage::create(*app);

    /// Runs `frames` frames of the fixed length.
    void frames(int frames) {
        for (int i = 0; i < frames; ++i) app->runFrame();
    }
    /// A finger event in content units.
    void touch(engine::TouchPhase phase, double x, double y, int id = 1) { app->touch(phase, id, {x, y}); }
};

}  // namespace lib::testing
