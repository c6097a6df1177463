#pragma once

#include <string>
#include <vector>

#include "lib/geometric/point.h"

namespace lib::geometric {

/// A convex polygon around its origin (x, y), for hit areas that are not
/// rectangles. Its corners are relative to the origin, which must lie
/// inside it.
class PolygonArea : public Point {
public:
    /// The polygon at (x, y) with corners `points` (copied and sorted by
    /// angle about the origin). Fewer than 3 corners, or an origin outside
    /// them, makes it invalid with a printed warning.
    PolygonArea(double x, double y, const std::vector<Point>& points);

    double scale = 1;

    /// The corners relative to the origin, sorted by angle (a copy).
    std::vector<Point> pointList() const { return points_; }
    bool valid() const { return valid_; }
    /// True when `p` (screen units) lies inside the scaled polygon; always
    /// false for an invalid one.
    bool pointInside(const Point& p) const;
    /// A new polygon with the same origin and corners.
    PolygonArea clone() const;
    /// "[object PolygonArea (ID)]", for printed lines.
    std::string text() const;

private:
    std::vector<Point> points_;
    bool valid_ = false;
};

}  // namespace lib::geometric
