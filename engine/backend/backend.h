#pragma once

#include <memory>
#include <string>

#include "engine/display/display.h"
#include "engine/input/keys.h"
#include "engine/input/touch_event.h"

namespace engine {

/// What a backend reports to the app between frames.
class BackendEvents {
public:
    virtual ~BackendEvents() = default;
    /// A finger (or the mouse) in content coordinates.
    virtual void onTouch(TouchPhase phase, int id, Point content) = 0;
    virtual void onKey(const KeyEvent& event) = 0;
    /// The window was closed.
    virtual void onQuit() = 0;
    /// F11 or Alt+Enter went down: the window and fullscreen may switch.
    virtual void onFullscreenKey() = 0;
    /// The window was minimised (true) or restored (false).
    virtual void onSuspend(bool suspended) = 0;
};

/// The seam between the app and the platform: a window, or no window.
class Backend {
public:
    virtual ~Backend() = default;
    virtual bool isHeadless() const = 0;
    virtual TextureSource& textures() = 0;
    /// Delivers the events that arrived since the last call.
    virtual void pollEvents(BackendEvents& sink) = 0;
    /// Milliseconds of real time since some fixed moment.
    virtual double realTimeMs() const = 0;
    /// Gives the processor back for about `ms` of real time (the window
    /// loop, between frames; the browser's loop will not need it).
    virtual void waitMs(double ms) = 0;
    /// Shows the stage and the overlay above it (nothing without a window).
    virtual void present(const Display& display, const Group& overlay) = 0;
    /// Draws the stage and overlay into a PNG file; false with a printed line
    /// when it cannot be written.
    virtual bool screenshot(const Display& display, const Group& overlay, const std::string& file) = 0;
    /// Left and top edge of the visible screen in content units. The whole
    /// content is always shown and the margins show nothing of it, so this
    /// is the content's own corner (0, 0).
    virtual Point screenOrigin() const = 0;
    /// Device pixels per content unit (the fit's scale; 1 headless).
    virtual double pixelsPerUnit() const = 0;
    /// Switches between the window and fullscreen.
    virtual void toggleFullscreen() = 0;
    virtual bool isFullscreen() const = 0;
};

/// What fills the window where the content does not reach: a vertical
/// blend from `top` at the window's top edge to `bottom` at its bottom edge
/// (a sky over a meadow, say, so the picture looks extended).
struct MarginColors {
    Color top{0, 0, 0, 1};
    Color bottom{0, 0, 0, 1};
};

struct WindowOptions {
    std::string title;
    Size content;
    bool fullscreen = false;
    MarginColors margin;
    /// The window's icon, a picture path in the resource folder (none when empty).
    std::string icon;
    /// The window's class on X11 and its app id on Wayland, the id of the
    /// game's desktop entry (SDL's default, the program's name, when empty).
    std::string windowClass;
};

/// A resizable window with the whole content fitted into it (see Fit); F11
/// and Alt+Enter are reported as onFullscreenKey. Null, with a
/// printed line, when no window can be opened (no display, say).
std::unique_ptr<Backend> makeWindowBackend(const WindowOptions& options, const std::string& resources);
/// No window: frames are stepped by the app; pictures are drawn in software
/// only when a screenshot is asked for.
std::unique_ptr<Backend> makeHeadlessBackend(Size content, const std::string& resources);

}  // namespace engine
