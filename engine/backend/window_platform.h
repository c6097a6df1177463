#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/display/geometry.h"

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

/// Where a window's frames are drawn, and how a drawn frame gets shown.
class WindowScreen {
public:
    virtual ~WindowScreen() = default;
    /// What frames are drawn with; it lives as long as the screen.
    virtual SDL_Renderer* renderer() const = 0;
    /// Whether the last frame shown is still in place when the next is
    /// drawn, so that a frame may redraw only what changed. A desktop
    /// window's buffers are swapped, and what is in the one drawn next is
    /// undefined.
    virtual bool keepsPixels() const = 0;
    /// Makes the renderer's output the window's size again where that
    /// changed. True when the pixels on screen were lost or resized since
    /// the last call, so the next frame must be drawn whole.
    virtual bool followWindow() = 0;
    /// Shows the frame drawn: the whole of it, or only `regions` (in the
    /// renderer's pixels) over the last one shown.
    virtual void show(const std::optional<std::vector<Bounds>>& regions) = 0;
};

/// A screen whose renderer shows each frame itself, on a window's swapped
/// buffers or on a browser's WebGL canvas; it owns the renderer.
class PresentedScreen : public WindowScreen {
public:
    PresentedScreen(SDL_Renderer* renderer, bool keepsPixels) : renderer_(renderer), keepsPixels_(keepsPixels) {}
    ~PresentedScreen() override { SDL_DestroyRenderer(renderer_); }
    SDL_Renderer* renderer() const override { return renderer_; }
    bool keepsPixels() const override { return keepsPixels_; }
    bool followWindow() override { return false; }  // the renderer follows the window itself
    void show(const std::optional<std::vector<Bounds>>&) override { SDL_RenderPresent(renderer_); }

private:
    SDL_Renderer* renderer_;
    bool keepsPixels_;
};

/// The screen of `window`, or null where no renderer can be made for it.
/// In the browser it says in one line which way its frames are drawn.
std::unique_ptr<WindowScreen> makeWindowScreen(SDL_Window* window);

}  // namespace engine::sdl
