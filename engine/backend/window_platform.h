#pragma once

#include <SDL.h>

namespace engine::sdl {

/// Asks the platform to report touches that are cancelled (the browser took
/// the finger for a gesture of its own) as their own event, once the window
/// is made. Returns that event's SDL type, whose `tfinger` says which finger
/// and where; 0 where touches only ever lift (the desktop).
Uint32 watchCancelledTouches();

}  // namespace engine::sdl
