#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// A handle used for something it cannot name: a programmer's error. Debug
/// builds stop at an assert; release builds print one line
/// ("SUBSYSTEM: ACTION with stale handle N, ignored") and the caller then
/// does nothing.
void reportStaleHandle(std::string_view subsystem, std::string_view action, std::uint64_t handle);

}  // namespace engine
