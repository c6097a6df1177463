#include "lib/tools/math_tool.h"

#include <cmath>
#include <numbers>

namespace lib::tools {

double MathTool::radiansToAngle(double radians) { return radians * 180 / std::numbers::pi; }

double MathTool::angleToRadians(double degrees) { return degrees * std::numbers::pi / 180; }

double MathTool::getDistance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

double MathTool::subtractRotation(double a, double b) {
    // Whole turns first, so the result stays within half a turn for any input.
    double d = std::fmod(a - b, 360.0);
    if (std::abs(d) > 180) d = d > 0 ? -(360 - d) : 360 + d;
    return d;
}

}  // namespace lib::tools
