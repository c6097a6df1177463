#pragma once

#include "engine/display/geometry.h"

namespace engine {

/// How the content sits in a window: one uniform scale that shows all of it
/// as large as the window allows, centred, with even margins on the two
/// sides the content does not reach. The window and the browser canvas both
/// draw through it, and touches come back through its inverse.
struct Fit {
    Size content;
    double scale = 1;
    /// Where the content's top-left corner lands in the window, in pixels.
    double offsetX = 0;
    double offsetY = 0;

    /// A content point in window pixels.
    Point toWindow(Point content) const { return {content.x * scale + offsetX, content.y * scale + offsetY}; }
    /// A window pixel in content units (outside 0..width, 0..height in a margin).
    Point toContent(Point window) const { return {(window.x - offsetX) / scale, (window.y - offsetY) / scale}; }
    /// The same mapping as toWindow, for drawing.
    Affine toWindowTransform() const { return {scale, 0, 0, scale, offsetX, offsetY}; }
    /// The content's rectangle in window pixels (the rest is margin).
    Bounds contentInWindow() const {
        return {offsetX, offsetY, offsetX + content.width * scale, offsetY + content.height * scale};
    }
};

/// The fit of `content` into a `window` of that many pixels. An empty window
/// or content (a minimised window reports 0 x 0) gives scale 1 at the origin,
/// so nothing divides by zero.
Fit fitContent(Size content, Size window);

}  // namespace engine
