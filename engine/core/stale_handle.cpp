#include "engine/core/stale_handle.h"

#include <cassert>
#include <string>

#include "engine/core/log.h"

namespace engine {

void reportStaleHandle(std::string_view subsystem, std::string_view action, std::uint64_t handle) {
    // Printed first, so a debug run that stops here still says which use it was.
    log::notice(subsystem, std::string(action) + " with stale handle " + std::to_string(handle) + ", ignored");
    assert(false && "stale handle");
}

}  // namespace engine
