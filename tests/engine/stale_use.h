#pragma once

// Checks for the uses of a stale handle: a debug build stops at the assert,
// a release build prints one line and goes on.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine::testing {

/// `use` is reported: a debug build dies at the assert, a release build
/// prints exactly `line` and nothing else.
inline void expectStaleUseReported(const std::function<void()>& use, const std::string& line) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    log::Capture printed;
    EXPECT_DEBUG_DEATH(use(), "stale handle");
#ifdef NDEBUG
    EXPECT_EQ(printed.lines(), std::vector<std::string>{line});
#else
    (void)line;
#endif
}

/// `use` is quiet: a handle that is over (not stale) prints nothing.
inline void expectQuiet(const std::function<void()>& use) {
    log::Capture printed;
    use();
    EXPECT_TRUE(printed.lines().empty());
}

}  // namespace engine::testing
