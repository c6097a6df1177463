#pragma once

#include <memory>
#include <string>

#include "engine/backend/window_platform.h"

namespace engine::sdl {

/// Whether the device folder `devices` (the system's is "/dev") holds a
/// graphics card's node: a DRM render node (`dri/renderD*`) or one of the
/// NVIDIA driver's (`nvidia*`). Without one, GL could only run in software.
bool hasGraphicsDevice(const std::string& devices);

/// Whether a window draws in software here: no graphics device
/// (hasGraphicsDevice("/dev")) and no renderer asked for by name
/// (SDL_RENDER_DRIVER), so that GL could only be Mesa drawing in software.
bool drawsInSoftware();

/// The screen `makeWindowScreen` makes where there is no graphics device
/// and no renderer was asked for by name (SDL_RENDER_DRIVER): SDL's
/// software renderer drawing into the window's own surface, with no GL
/// loaded, keeping its pixels between frames. Null where it cannot be made.
std::unique_ptr<WindowScreen> makeSurfaceScreen(SDL_Window* window);

}  // namespace engine::sdl
