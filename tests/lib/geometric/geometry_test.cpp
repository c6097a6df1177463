/*
 * Pins down the numeric conventions of the geometry classes: points, rectangles, lines, rotations
 * and convex polygons. Angles are in degrees and, because y grows downwards, 90 points down the
 * screen. Results that pass through trigonometry are compared with a tolerance, while plain sums
 * are compared exactly. Degenerate input has a defined outcome too: a line of zero length measures
 * to its point, and a polygon that can't be built logs a warning and becomes invalid.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "lib/geometric/linear_equation.h"
#include "lib/geometric/polygon_area.h"
#include "lib/geometric/rect_area.h"
#include "lib/tools/math_tool.h"

namespace lib::geometric {
namespace {

using tools::MathTool;

TEST(PointTest, ArithmeticTablesAndText) {
    const Point p(3, 4);
    EXPECT_DOUBLE_EQ(p.distance(), 5);
    EXPECT_DOUBLE_EQ(p.distance({3, 8}), 4);
    // (3,4) minus (1,1) is (2,3), and adding (10,0) gives (12,3). Each step returns a new point,
    // so the const p can be used again below.
    const Point d = p.subtract({1, 1}).add({10, 0});
    EXPECT_EQ(d.toValueString(), "(12,3)");
    EXPECT_EQ(Point(0.5, -2).toValueString(), "(0.5,-2)");
    const Point back = Point::fromTable(p.toTable());
    EXPECT_EQ(back.toValueString(), "(3,4)");
    // A value that is not a number is read as 0 instead of failing.
    EXPECT_EQ(Point::fromTable({{"x", 7}, {"y", "not a number"}}).toValueString(), "(7,0)");
    const Point down = Point::polar(2, 90);  // y grows downwards
    EXPECT_NEAR(down.x, 0, 1e-12);
    EXPECT_NEAR(down.y, 2, 1e-12);
}

TEST(RectAreaTest, EdgesAreWorkedOutAndCountAsInside) {
    const RectArea r(10, 20, 100, 50);
    // The far edges are start plus size, 10 + 100 and 20 + 50; the centre is start plus half the
    // size, so 20 + 25 = 45 for y.
    EXPECT_EQ(r.right, 110);
    EXPECT_EQ(r.bottom, 70);
    EXPECT_EQ(r.centerX, 60);
    EXPECT_EQ(r.centerY, 45);
    EXPECT_TRUE(r.pointInside({10, 20}));
    EXPECT_TRUE(r.pointInside({110, 70}));
    EXPECT_FALSE(r.pointInside({110.01, 70}));
    EXPECT_FALSE(r.pointInside({9.99, 30}));
}

TEST(LinearEquationTest, AngleInEveryQuadrantAndOnTheAxes) {
    // The rows go once round the circle in steps of 45 degrees, so results run from 0 up to 315
    // and are never negative. The last row has both ends at the same point, which gives 0.
    const struct {
        double x2, y2, angle;
    } cases[] = {{1, 0, 0},     {1, 1, 45},   {0, 5, 90},   {-1, 1, 135}, {-1, 0, 180},
                 {-1, -1, 225}, {0, -5, 270}, {1, -1, 315}, {0, 0, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(LinearEquation(0, 0, c.x2, c.y2).getAngle(), c.angle, 1e-9) << c.x2 << "," << c.y2;
    EXPECT_NEAR(LinearEquation(5, 5, 4, 6).getAngle(), 135, 1e-9);  // from any start
}

TEST(LinearEquationTest, CoefficientsAndDistance) {
    const LinearEquation line(0, 0, 4, 0);
    // For a horizontal line a is 0 and b carries the length 4, so the point (2,-3) is |4 * -3| / 4
    // = 3 away. The distance has no sign.
    EXPECT_EQ(line.a(), 0);
    EXPECT_EQ(line.b(), 4);
    EXPECT_EQ(line.c(), 0);
    EXPECT_DOUBLE_EQ(line.distance({2, -3}), 3);
    EXPECT_DOUBLE_EQ(LinearEquation(0, 0, 1, 1).distance({1, 0}), std::sqrt(0.5));
    EXPECT_DOUBLE_EQ(LinearEquation(1, 1, 1, 1).distance({4, 5}), 5);  // no line: to the point
}

TEST(MathToolTest, SubtractRotationTakesTheShortWay) {
    // The difference a - b is brought into the range above -180 up to and including 180. 10 - 350
    // = -340 becomes 20, 190 becomes -170, and 720 - 10 = 710 loses two full turns to give -10. A
    // half turn stays at +180.
    const struct {
        double a, b, turn;
    } cases[] = {{10, 350, 20}, {350, 10, -20}, {190, 0, -170}, {0, 190, 170},
                 {90, 0, 90},   {180, 0, 180},  {720, 10, -10}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(MathTool::subtractRotation(c.a, c.b), c.turn) << c.a << "-" << c.b;
    EXPECT_DOUBLE_EQ(MathTool::radiansToAngle(MathTool::angleToRadians(33)), 33);
    EXPECT_DOUBLE_EQ(MathTool::getDistance(1, 1, 4, 5), 5);
}

TEST(PolygonAreaTest, ConvexPolygonAroundItsOrigin) {
    // Given out of order: sorted by angle, the test still works.
    PolygonArea diamond(100, 100, {{0, -10}, {10, 0}, {-10, 0}, {0, 10}});
    ASSERT_TRUE(diamond.valid());
    EXPECT_TRUE(diamond.pointInside({100, 100}));
    // The diamond holds points whose x and y offsets from (100,100) add up to at most 10: 4 + 4
    // fits, 6 + 6 does not. Scale 2 raises the limit to 20, so 12 then fits.
    EXPECT_TRUE(diamond.pointInside({104, 104}));
    EXPECT_FALSE(diamond.pointInside({106, 106}));
    diamond.scale = 2;
    EXPECT_TRUE(diamond.pointInside({106, 106}));
    // The copy has the same points but not the scale of 2, so (106,106) is outside it again.
    const PolygonArea copy = diamond.clone();
    EXPECT_EQ(copy.pointList().size(), 4u);
    EXPECT_FALSE(copy.pointInside({106, 106}));
}

TEST(PolygonAreaTest, TooFewPointsOrAnOriginOutsideIsInvalid) {
    // Must exist before the polygons, since their constructors write the warnings compared below.
    engine::log::Capture capture;
    const PolygonArea line(0, 0, {{-1, 0}, {1, 0}});
    const PolygonArea off(0, 0, {{1, 1}, {2, 1}, {2, 2}});
    EXPECT_FALSE(line.valid());
    EXPECT_FALSE(off.valid());
    // The point lies within the triangle itself, yet an invalid polygon contains nothing.
    EXPECT_FALSE(off.pointInside({1.5, 1.2}));
    EXPECT_EQ(capture.lines(),
              (std::vector<std::string>{
                  "WARNING: Calling 'new()' on " + line.text() +
                      " failed. Require more then 3 points to creat a polygonArea.",
                  "WARNING: Calling 'new()' on " + off.text() + " failed. (0,0) is not within polygonArea.",
              }));
    EXPECT_TRUE(line.text().starts_with("[object PolygonArea ("));
}

}  // namespace
}  // namespace lib::geometric
