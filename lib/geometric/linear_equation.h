#pragma once

#include "lib/geometric/point.h"

namespace lib::geometric {

/// The line through (x1, y1) and (x2, y2), also as a·x + b·y + c = 0.
class LinearEquation {
public:
    /// The line from the first point to the second.
    LinearEquation(double x1, double y1, double x2, double y2);

    /// The two points.
    double x1() const { return x1_; }
    double y1() const { return y1_; }
    double x2() const { return x2_; }
    double y2() const { return y2_; }
    /// The coefficients of a·x + b·y + c = 0.
    double a() const { return a_; }
    double b() const { return b_; }
    double c() const { return c_; }

    /// Direction from the first point to the second in degrees, 0 up to but
    /// not including 360, turning from +x towards +y (clockwise on screen).
    /// Two equal points give 0.
    double getAngle() const;
    /// Distance from `p` to the line; to the first point when both points
    /// are the same (there is no line then).
    double distance(const Point& p) const;

private:
    double x1_, y1_, x2_, y2_;
    double a_, b_, c_;
};

}  // namespace lib::geometric
