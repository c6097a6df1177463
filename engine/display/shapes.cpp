/*
 * Draws rectangles and circles as plain triangles. Each draw builds an outline in local units,
 * then hands it to fillConvex and strokeConvex, which map the points to the target and send one
 * triangle list each. Both helpers work from a centre point, so they need a convex outline with
 * that centre inside it. The fill goes first and the stroke is painted over its edge.
 */
#include "engine/display/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/display/canvas.h"

namespace engine {

namespace {

constexpr int ARC_STEPS = 10;  // segments per quarter circle

// The outline of a rounded box, clockwise, in local units.
std::vector<Point> roundedOutline(const Bounds& b, double radius) {
    // At most half the shorter side, so neighbouring arcs cannot overlap: a 100 by 40 box asked
    // for radius 30 gets 20.
    radius = std::clamp(radius, 0.0, std::min(b.xMax - b.xMin, b.yMax - b.yMin) / 2);
    if (radius <= 0) return {{b.xMin, b.yMin}, {b.xMax, b.yMin}, {b.xMax, b.yMax}, {b.xMin, b.yMax}};
    // Top right, bottom right, bottom left, top left: the order must match the start angles in the
    // loop below.
    const Point centres[4] = {{b.xMax - radius, b.yMin + radius},
                              {b.xMax - radius, b.yMax - radius},
                              {b.xMin + radius, b.yMax - radius},
                              {b.xMin + radius, b.yMin + radius}};
    std::vector<Point> out;
    for (int corner = 0; corner < 4; ++corner) {
        // With y pointing down, -90 degrees is straight up, so corner 0 sweeps from the top edge
        // round to the right edge and each later corner starts a quarter turn on.
        const double start = -std::numbers::pi / 2 + corner * std::numbers::pi / 2;
        // Both ends of the arc are included, giving 11 points a corner; the straight sides appear
        // where one corner's last point joins the next one's first.
        for (int i = 0; i <= ARC_STEPS; ++i) {
            const double a = start + (std::numbers::pi / 2) * i / ARC_STEPS;
            out.push_back({centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
        }
    }
    return out;
}

std::vector<Point> circleOutline(double radius) {
    std::vector<Point> out;
    // About one segment per unit of radius, within limits: radius 5 gives 16 segments, 40 gives
    // 40, 500 gives 96.
    const int steps = std::clamp(int(radius), 16, 96);
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * std::numbers::pi * i / steps;
        out.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return out;
}

Color withAlpha(Color c, double alpha) {
    c.a = float(c.a * alpha);
    return c;
}

// Fills a convex outline as a fan around its centre.
void fillConvex(Canvas& canvas, const Affine& t, const std::vector<Point>& outline, Point centre, Color color) {
    std::vector<Point> tris;
    tris.reserve(outline.size() * 3);
    const Point c = t.apply(centre);
    // One triangle per outline edge; the modulo joins the last point back to the first.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        tris.push_back(c);
        tris.push_back(t.apply(outline[i]));
        tris.push_back(t.apply(outline[(i + 1) % outline.size()]));
    }
    canvas.fillTriangles(tris, color);
}

// A band between an outline and the same outline pulled `width` towards the centre.
void strokeConvex(Canvas& canvas, const Affine& t, const std::vector<Point>& outline, Point centre, double width,
                  Color color) {
    std::vector<Point> tris;
    auto inner = [&](Point p) {
        const double dx = centre.x - p.x, dy = centre.y - p.y;
        const double len = std::hypot(dx, dy);
        // A stroke wider than the way to the centre stops there instead of coming out on the other
        // side, and a point on the centre is not divided by a zero length.
        if (len <= width) return centre;
        return Point{p.x + dx / len * width, p.y + dy / len * width};
    };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i], b = outline[(i + 1) % outline.size()];
        const Point ai = inner(a), bi = inner(b);
        // Each edge becomes a four-cornered strip, split along the diagonal from `a` to `bi`.
        tris.insert(tris.end(), {t.apply(a), t.apply(b), t.apply(bi), t.apply(a), t.apply(bi), t.apply(ai)});
    }
    canvas.fillTriangles(tris, color);
}

}  // namespace

std::shared_ptr<Rect> Rect::create(double width, double height, double cornerRadius) {
    auto r = std::shared_ptr<Rect>(new Rect());
    r->width = width;
    r->height = height;
    r->cornerRadius = cornerRadius;
    return r;
}

void Rect::draw(Canvas& canvas, const Affine& toTarget, double parentAlpha) const {
    const double a = parentAlpha * alpha;
    const Bounds b = localBounds();
    const auto outline = roundedOutline(b, cornerRadius);
    if (fill.a > 0) fillConvex(canvas, toTarget, outline, b.centre(), withAlpha(fill, a));
    if (strokeWidth > 0 && stroke.a > 0)
        strokeConvex(canvas, toTarget, outline, b.centre(), strokeWidth, withAlpha(stroke, a));
}

std::shared_ptr<Circle> Circle::create(double radius) {
    auto c = std::shared_ptr<Circle>(new Circle());
    c->radius = radius;
    return c;
}

bool Circle::hitTest(Point content) const {
    // Measured in local units, so a scaled circle is hit as the ellipse it is drawn as.
    const Point p = contentToLocal(content);
    return std::hypot(p.x, p.y) <= radius;
}

void Circle::draw(Canvas& canvas, const Affine& toTarget, double parentAlpha) const {
    const double a = parentAlpha * alpha;
    const auto outline = circleOutline(radius);
    if (fill.a > 0) fillConvex(canvas, toTarget, outline, {0, 0}, withAlpha(fill, a));
    if (strokeWidth > 0 && stroke.a > 0)
        strokeConvex(canvas, toTarget, outline, {0, 0}, strokeWidth, withAlpha(stroke, a));
}

}  // namespace engine
