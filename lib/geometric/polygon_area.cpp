/*
 * Tests whether a point lies in a convex polygon by checking that it is on the same side of every
 * edge. The constructor sorts the corners by angle, which gives the turning order this test relies
 * on, and sets valid_ only when the origin passes it too.
 */
#include "lib/geometric/polygon_area.h"

#include <algorithm>
#include <cmath>

#include "lib/geometric/text_forms.h"
#include "lib/tools/class_lines.h"

namespace lib::geometric {

namespace {
// Inside unless some edge, seen from `p`, turns the wrong way.
bool around(const std::vector<Point>& corners, double scale, const Point& p) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point& c1 = corners[i];
        const Point& c2 = corners[(i + 1) % corners.size()];
        const Point first{c1.x * scale - p.x, c1.y * scale - p.y};
        const Point second{c2.x * scale - p.x, c2.y * scale - p.y};
        // The cross product is negative when the edge turns the wrong way. For corners (1,0) and
        // (0,1), p = (2,2) gives (-1)(-1) - (-2)(-2) = -3, so it is outside. Zero passes, so a
        // point on an edge counts as inside.
        if (first.x * second.y - second.x * first.y < 0) return false;
    }
    return true;
}
}  // namespace

PolygonArea::PolygonArea(double x, double y, const std::vector<Point>& points) : Point(x, y), points_(points) {
    std::stable_sort(points_.begin(), points_.end(),
                     [](const Point& a, const Point& b) { return std::atan2(a.y, a.x) < std::atan2(b.y, b.x); });
    // Checked first, because `around` answers true for an empty list.
    if (points_.size() < 3) {
        lines::operationFailed("new", text(), "Require more then 3 points to creat a polygonArea.");
    } else if (!around(points_, 1, {0, 0})) {
        lines::operationFailed("new", text(), "(0,0) is not within polygonArea.");
    } else {
        valid_ = true;
    }
}

bool PolygonArea::pointInside(const Point& p) const { return valid_ && around(points_, scale, {p.x - x, p.y - y}); }

PolygonArea PolygonArea::clone() const {
    PolygonArea copy(*this);
    // Everything else is copied, including valid_, but the clone starts unscaled.
    copy.scale = 1;
    return copy;
}

std::string PolygonArea::text() const { return lines::objectText("PolygonArea", detail::identityText(this)); }

}  // namespace lib::geometric
