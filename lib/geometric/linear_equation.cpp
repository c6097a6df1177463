/*
 * Works out a line's coefficients once from two points, then answers its direction and a point's
 * distance from it.
 */
#include "lib/geometric/linear_equation.h"

#include <cmath>

#include "lib/tools/math_tool.h"

namespace lib::geometric {

LinearEquation::LinearEquation(double x1, double y1, double x2, double y2)
    : x1_(x1), y1_(y1), x2_(x2), y2_(y2), a_(-(y2 - y1)), b_(x2 - x1), c_(-(a_ * x1 + b_ * y1)) {}

double LinearEquation::getAngle() const {
    const double dx = x2_ - x1_, dy = y2_ - y1_;
    if (dx == 0) return dy > 0 ? 90 : dy < 0 ? 270 : 0;
    double angle = tools::MathTool::radiansToAngle(std::atan(dy / dx));
    // atan only covers -90 to 90, so leftward lines get half a turn more: dx = -1, dy = 1 gives
    // -45 + 180 = 135.
    if (dx < 0) angle += 180;
    if (dx > 0 && dy < 0) angle += 360;
    return angle;
}

double LinearEquation::distance(const Point& p) const {
    const double norm = std::sqrt(a_ * a_ + b_ * b_);
    if (norm == 0) return p.distance({x1_, y1_});
    return std::abs(a_ * p.x + b_ * p.y + c_) / norm;
}

}  // namespace lib::geometric
