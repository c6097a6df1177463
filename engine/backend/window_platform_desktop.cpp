#include "engine/backend/window_platform.h"

namespace engine::sdl {

// SDL on the desktop delivers every touch that ends as a lift.
Uint32 watchCancelledTouches() { return 0; }

void limitBackingStore(int, int) {}

bool keepPixelsBetweenFrames() { return false; }

}  // namespace engine::sdl
