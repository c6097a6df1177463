#pragma once

#include "lib/geometric/point.h"

namespace lib::geometric {

/// An axis-aligned rectangle by its top-left corner (x, y) and size. The
/// edges and centre are worked out when it is made.
class RectArea : public Point {
public:
    /// The rectangle from (x, y), `width` wide and `height` high.
    RectArea(double x, double y, double width, double height);

    double width;
    double height;
    double left;
    double right;
    double centerX;
    double top;
    double bottom;
    double centerY;

    /// True when the point lies inside or on an edge.
    bool pointInside(const Point& p) const { return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom; }
};

}  // namespace lib::geometric
