#pragma once

#include <SDL.h>

namespace engine::sdl {

/// Asks the platform to report touches that are cancelled (the browser took
/// the finger for a gesture of its own) as their own event, once the window
/// is made. Returns that event's SDL type, whose `tfinger` says which finger
/// and where; 0 where touches only ever lift (the desktop).
Uint32 watchCancelledTouches();

/// Asks the platform, before the window is made, to back it with no more
/// pixels than a picture of `width` x `height` needs, fitted whole, where
/// the screen has more (a browser page at device scale 2, which then scales
/// the canvas up). The desktop's window keeps the screen's pixels.
void limitBackingStore(int width, int height);

/// Asks the platform, before the renderer is made, to keep the window's
/// pixels from one shown frame to the next, so that a frame may redraw only
/// what changed. False where it cannot: a desktop window's buffers are
/// swapped, and what is in the one drawn next is undefined.
bool keepPixelsBetweenFrames();

}  // namespace engine::sdl
