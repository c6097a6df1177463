#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;
};

/// An axis-aligned rectangle by its corners (xMin <= xMax, yMin <= yMax).
struct Bounds {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool contains(Point p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    Point centre() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    bool operator==(const Bounds&) const = default;
};

/// An RGBA colour with channels in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

/// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
/// Content space has y pointing down, so positive rotations turn clockwise.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Position, then rotation (degrees, clockwise), then scale: the local
    /// transform of a display object.
    static Affine make(double x, double y, double rotationDeg, double xScale, double yScale) {
        const double r = rotationDeg * std::numbers::pi / 180.0;
        const double cs = std::cos(r), sn = std::sin(r);
        return {cs * xScale, sn * xScale, -sn * yScale, cs * yScale, x, y};
    }
    /// This transform applied after `inner`.
    Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    double determinant() const { return a * d - b * c; }
    /// The inverse; a degenerate transform (a zero scale) maps everything to
    /// a point far away, so nothing hits it.
    Affine inverse() const {
        const double det = determinant();
        if (std::abs(det) < 1e-12) return {0, 0, 0, 0, 1e12, 1e12};
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

/// The axis-aligned box that holds the four corners of a quad.
inline Bounds boundsOfQuad(const std::array<Point, 4>& quad) {
    Bounds out{quad[0].x, quad[0].y, quad[0].x, quad[0].y};
    for (const Point& p : quad) {
        out.xMin = std::min(out.xMin, p.x);
        out.yMin = std::min(out.yMin, p.y);
        out.xMax = std::max(out.xMax, p.x);
        out.yMax = std::max(out.yMax, p.y);
    }
    return out;
}

/// The axis-aligned box that holds `box` once mapped through `t`.
inline Bounds mappedBounds(const Affine& t, const Bounds& box) {
    return boundsOfQuad({t.apply({box.xMin, box.yMin}), t.apply({box.xMax, box.yMin}), t.apply({box.xMax, box.yMax}),
                         t.apply({box.xMin, box.yMax})});
}

}  // namespace engine
