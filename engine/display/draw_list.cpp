#include "engine/display/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/display/display.h"

namespace engine {

namespace {

constexpr double EPSILON = 1e-6;

bool near(double a, double b) { return std::abs(a - b) < EPSILON; }

double overlapArea(const Bounds& a, const Bounds& b) {
    const double w = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
    const double h = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
    return w > 0 && h > 0 ? w * h : 0;
}

double triangleArea(Point a, Point b, Point c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

// Edges along the target's axes, whichever way the picture faces.
bool isAxisAligned(const std::array<Point, 4>& q) {
    const bool level = near(q[0].y, q[1].y) && near(q[1].x, q[2].x) && near(q[2].y, q[3].y) && near(q[3].x, q[0].x);
    const bool quarterTurned =
        near(q[0].x, q[1].x) && near(q[1].y, q[2].y) && near(q[2].x, q[3].x) && near(q[3].y, q[0].y);
    return level || quarterTurned;
}

bool isWhole(double v) { return near(v, std::round(v)); }

// Drawn at the picture's own size on whole pixels: a plain copy of pixels.
bool isExactSize(const DrawCommand& c) {
    return isUpright(c.quad) && near(c.quad[1].x - c.quad[0].x, c.src.xMax - c.src.xMin) &&
           near(c.quad[3].y - c.quad[0].y, c.src.yMax - c.src.yMin) && isWhole(c.quad[0].x) && isWhole(c.quad[0].y);
}

// The target pixels a picture or shape may touch.
Bounds paintedBox(const DrawCommand& c) {
    if (c.kind == DrawCommand::Kind::Texture) return boundsOfQuad(c.quad);
    Bounds b{c.points[0].x, c.points[0].y, c.points[0].x, c.points[0].y};
    for (const Point& p : c.points) {
        b.xMin = std::min(b.xMin, p.x);
        b.yMin = std::min(b.yMin, p.y);
        b.xMax = std::max(b.xMax, p.x);
        b.yMax = std::max(b.yMax, p.y);
    }
    return b;
}

Bounds unite(const Bounds& a, const Bounds& b) {
    return {std::min(a.xMin, b.xMin), std::min(a.yMin, b.yMin), std::max(a.xMax, b.xMax), std::max(a.yMax, b.yMax)};
}

double area(const Bounds& b) { return (b.xMax - b.xMin) * (b.yMax - b.yMin); }

// Boxes closer than this are drawn as one: a box of their own would save
// fewer pixels than the extra pass over the frame's pictures costs.
constexpr double NEAR_PIXELS = 32;
// More boxes than this and each pass over the frame costs more than it saves.
constexpr std::size_t MOST_BOXES = 4;

bool areNear(const Bounds& a, const Bounds& b) {
    return a.xMin - NEAR_PIXELS < b.xMax && b.xMin - NEAR_PIXELS < a.xMax && a.yMin - NEAR_PIXELS < b.yMax &&
           b.yMin - NEAR_PIXELS < a.yMax;
}

// Adds `box` to `boxes`, merged with every box it is near (and what those
// merges bring near in turn); past the most boxes, the two whose union adds
// the fewest pixels become one.
void addChange(std::vector<Bounds>& boxes, Bounds box) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (!areNear(boxes[i], box)) continue;
            box = unite(box, boxes[i]);
            boxes.erase(boxes.begin() + std::ptrdiff_t(i));
            merged = true;
            break;
        }
    }
    boxes.push_back(box);
    if (boxes.size() <= MOST_BOXES) return;
    std::size_t bestI = 0, bestJ = 1;
    double bestGrowth = -1;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const double growth = area(unite(boxes[i], boxes[j])) - area(boxes[i]) - area(boxes[j]);
            if (bestGrowth < 0 || growth < bestGrowth) {
                bestGrowth = growth;
                bestI = i;
                bestJ = j;
            }
        }
    }
    const Bounds both = unite(boxes[bestI], boxes[bestJ]);
    boxes.erase(boxes.begin() + std::ptrdiff_t(bestJ));
    boxes.erase(boxes.begin() + std::ptrdiff_t(bestI));
    addChange(boxes, both);
}

}  // namespace

bool isUpright(const std::array<Point, 4>& quad) {
    return near(quad[0].y, quad[1].y) && near(quad[1].x, quad[2].x) && near(quad[2].y, quad[3].y) &&
           near(quad[3].x, quad[0].x) && quad[1].x > quad[0].x && quad[3].y > quad[0].y;
}

void DrawList::record(const Display& display, const Group& overlay, const Affine& toTarget, const Bounds& visible,
                      DrawMode mode) {
    commands_.clear();
    visible_ = visible;
    snap_ = mode == DrawMode::Fast;
    pushClip(visible);
    display.draw(*this, toTarget);
    if (overlay.isVisible) overlay.draw(*this, toTarget, 1.0);
    popClip();
    if (mode == DrawMode::Fast) dropHidden();
}

void DrawList::drawTexture(const Texture& texture, const Bounds& src, const std::array<Point, 4>& quad, Color tint) {
    if (!texture.isValid() || tint.a <= 0) return;
    DrawCommand c{.kind = DrawCommand::Kind::Texture, .texture = texture, .src = src, .quad = quad, .tint = tint};
    if (snap_) {
        if (overlapArea(boundsOfQuad(quad), visible_) <= 0) return;  // out of sight
        // A picture at its own size lands on whole pixels: a plain copy,
        // where half a pixel off would resample every pixel of it.
        const double w = src.xMax - src.xMin, h = src.yMax - src.yMin;
        if (isUpright(quad) && near(quad[1].x - quad[0].x, w) && near(quad[3].y - quad[0].y, h)) {
            const double x = std::round(quad[0].x), y = std::round(quad[0].y);
            c.quad = {Point{x, y}, Point{x + w, y}, Point{x + w, y + h}, Point{x, y + h}};
        }
    }
    commands_.push_back(std::move(c));
}

void DrawList::fillTriangles(const std::vector<Point>& points, Color color) {
    if (points.size() < 3 || color.a <= 0) return;
    commands_.push_back({.kind = DrawCommand::Kind::Triangles, .tint = color, .points = points});
}

void DrawList::pushClip(const Bounds& box) { commands_.push_back({.kind = DrawCommand::Kind::PushClip, .clip = box}); }

void DrawList::popClip() { commands_.push_back({.kind = DrawCommand::Kind::PopClip}); }

bool DrawList::hidesTarget(const DrawCommand& c) const {
    if (c.kind != DrawCommand::Kind::Texture || !c.texture.isOpaque() || c.tint.a < 1 || !isAxisAligned(c.quad))
        return false;
    const Bounds b = boundsOfQuad(c.quad);
    return b.xMin <= visible_.xMin && b.yMin <= visible_.yMin && b.xMax >= visible_.xMax && b.yMax >= visible_.yMax;
}

void DrawList::dropHidden() {
    // The topmost opaque picture over all that is visible, inside no clip
    // but the visible box's own (the first command): nothing recorded
    // before it can show.
    std::size_t first = 1;
    int depth = 0;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const DrawCommand& c = commands_[i];
        if (c.kind == DrawCommand::Kind::PushClip) ++depth;
        if (c.kind == DrawCommand::Kind::PopClip) --depth;
        if (depth == 1 && hidesTarget(c)) first = i;
    }
    commands_.erase(commands_.begin() + 1, commands_.begin() + std::ptrdiff_t(first));
}

bool DrawList::coversTarget() const { return commands_.size() > 1 && hidesTarget(commands_[1]); }

void DrawList::replay(Canvas& canvas, const std::optional<Bounds>& within) const {
    for (const DrawCommand& c : commands_) {
        const bool shown = c.kind == DrawCommand::Kind::Texture || c.kind == DrawCommand::Kind::Triangles;
        if (within && shown && overlapArea(paintedBox(c), *within) <= 0) continue;
        switch (c.kind) {
            case DrawCommand::Kind::Texture: canvas.drawTexture(c.texture, c.src, c.quad, c.tint); break;
            case DrawCommand::Kind::Triangles: canvas.fillTriangles(c.points, c.tint); break;
            case DrawCommand::Kind::PushClip: canvas.pushClip(c.clip); break;
            case DrawCommand::Kind::PopClip: canvas.popClip(); break;
        }
    }
}

std::vector<Bounds> DrawList::changedSince(const DrawList& before) const {
    if (commands_.size() != before.commands_.size() || !(visible_ == before.visible_)) return {visible_};
    std::vector<Bounds> boxes;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const DrawCommand &now = commands_[i], &was = before.commands_[i];
        if (now == was) continue;
        const bool shown = now.kind == DrawCommand::Kind::Texture || now.kind == DrawCommand::Kind::Triangles;
        if (now.kind != was.kind || !shown) return {visible_};
        // Whole pixels, with one more all round for the filtering at the
        // edges, inside what is visible.
        const Bounds both = unite(paintedBox(now), paintedBox(was));
        const Bounds box{
            std::max(visible_.xMin, std::floor(both.xMin) - 1), std::max(visible_.yMin, std::floor(both.yMin) - 1),
            std::min(visible_.xMax, std::ceil(both.xMax) + 1), std::min(visible_.yMax, std::ceil(both.yMax) + 1)};
        if (box.xMax > box.xMin && box.yMax > box.yMin) addChange(boxes, box);
    }
    return boxes;
}

DrawCounts DrawList::counts() const {
    DrawCounts n;
    for (const DrawCommand& c : commands_) {
        if (c.kind == DrawCommand::Kind::Texture) {
            ++n.drawCalls;
            if (isAxisAligned(c.quad)) {
                n.pixelsCovered += overlapArea(boundsOfQuad(c.quad), visible_);
            } else {
                n.pixelsCovered +=
                    triangleArea(c.quad[0], c.quad[1], c.quad[2]) + triangleArea(c.quad[0], c.quad[2], c.quad[3]);
            }
            if (!isExactSize(c)) ++n.offExactSize;
        } else if (c.kind == DrawCommand::Kind::Triangles) {
            ++n.drawCalls;
            for (std::size_t i = 0; i + 2 < c.points.size(); i += 3)
                n.pixelsCovered += triangleArea(c.points[i], c.points[i + 1], c.points[i + 2]);
        }
    }
    return n;
}

}  // namespace engine
