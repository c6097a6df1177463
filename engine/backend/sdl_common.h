#pragma once

// Pieces the window and headless backends share.

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/backend/backend.h"
#include "engine/backend/fit.h"
#include "engine/backend/sdl_canvas.h"
#include "engine/display/draw_list.h"

namespace engine::sdl {

/// Fills the target with the margin colours, unless the frame paints every
/// pixel of it itself, and plays the recorded frame onto it; with
/// `regions`, only the pixels inside those boxes (the rest of the target kept).
void drawFrame(SDL_Renderer* renderer, SdlCanvas& canvas, const DrawList& frame, const MarginColors& margin,
               const std::optional<std::vector<Bounds>>& regions = std::nullopt);

/// The whole pixels `regions` cover, as boxes clipped to a target of
/// `width` x `height`; boxes left empty by the clip are dropped.
std::vector<SDL_Rect> pixelBoxes(const std::vector<Bounds>& regions, int width, int height);

/// Our name of an SDL key: "back" for Escape, Backspace and the Android back
/// key, "enter" for both Return keys; otherwise SDL's name in lower case.
std::string keyName(SDL_Keycode key);

/// Starts SDL subsystems (and the picture loaders) for as long as it lives.
class Init {
public:
    explicit Init(Uint32 flags);
    ~Init();
    Init(const Init&) = delete;
    Init& operator=(const Init&) = delete;
    bool ok() const { return ok_; }

private:
    Uint32 flags_;
    bool ok_;
};

}  // namespace engine::sdl
