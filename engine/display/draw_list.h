#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/display/canvas.h"

namespace engine {

class Display;
class Group;

/// One step of a frame's drawing, as a DrawList records it.
struct DrawCommand {
    enum class Kind { Texture, Triangles, PushClip, PopClip };
    Kind kind = Kind::Texture;
    Texture texture;
    Bounds src;                   // Texture: the pixel box of the texture
    std::array<Point, 4> quad{};  // Texture: target corners, clockwise from top-left
    Color tint;                   // Texture: the tint; Triangles: the fill
    std::vector<Point> points;    // Triangles: three points each
    Bounds clip;                  // PushClip: the box in target pixels
    bool operator==(const DrawCommand&) const = default;
};

/// What one frame costs to draw, counted the same way on every machine.
struct DrawCounts {
    int drawCalls = 0;
    /// Target pixels painted, summed over every picture and shape (overdraw
    /// counts each time), inside the target.
    double pixelsCovered = 0;
    /// Pictures that cannot be copied pixel for pixel: scaled, turned or
    /// mirrored quads, which go through the renderer's slower paths.
    int offExactSize = 0;
};

/// How a frame is drawn. `Fast` leaves out what an opaque full-screen
/// picture hides, places upright pictures drawn at their own size on whole
/// pixels and draws opaque pictures without blending; `Reference` draws
/// every command as it was recorded, blended, and is what the fast path is
/// checked against.
enum class DrawMode { Fast, Reference };

/// A frame's drawing as a list of commands: the stage and the overlay walk
/// into it, it drops what cannot be seen, and then plays onto the real
/// canvas. Two lists that compare equal put the same picture on screen.
class DrawList : public Canvas {
public:
    /// Records the stage, then the overlay, mapped by `toTarget` and cut to
    /// `visible` (the content's box in target pixels); the list is emptied
    /// first.
    void record(const Display& display, const Group& overlay, const Affine& toTarget, const Bounds& visible,
                DrawMode mode);

    void drawTexture(const Texture& texture, const Bounds& src, const std::array<Point, 4>& quad, Color tint) override;
    void fillTriangles(const std::vector<Point>& points, Color color) override;
    void pushClip(const Bounds& box) override;
    void popClip() override;

    /// Forgets every command, and so lets go of the pictures they show.
    void clear() { commands_.clear(); }
    /// Plays the commands onto `canvas`; with `within`, only the pictures
    /// and shapes that may touch a pixel inside it.
    void replay(Canvas& canvas, const std::optional<Bounds>& within = std::nullopt) const;
    /// True when the first picture paints every visible pixel opaquely, so
    /// nothing needs clearing first.
    bool coversTarget() const;
    const Bounds& visible() const { return visible_; }
    DrawCounts counts() const;
    /// The boxes on the target, in whole pixels, whose pixels differ between
    /// `before` and this frame: where the target still holds `before`, a
    /// redraw of these boxes alone shows this frame. Changes that overlap or
    /// lie close together share a box, and there are never more than a few,
    /// so pieces moving far apart are redrawn each in its own small box. The
    /// whole visible box when the two differ in more than where pictures and
    /// shapes are and how they look (another screen, other clips); none when
    /// no pixel differs.
    std::vector<Bounds> changedSince(const DrawList& before) const;

    const std::vector<DrawCommand>& commands() const { return commands_; }
    bool operator==(const DrawList& other) const { return commands_ == other.commands_; }

private:
    void dropHidden();
    bool hidesTarget(const DrawCommand& c) const;

    std::vector<DrawCommand> commands_;
    Bounds visible_;
    bool snap_ = true;
};

/// True when the quad is upright and unmirrored: a box on the target.
bool isUpright(const std::array<Point, 4>& quad);

}  // namespace engine
