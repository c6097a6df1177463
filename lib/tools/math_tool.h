#pragma once

namespace lib::tools {

/// Angle and distance arithmetic; angles in degrees unless said otherwise.
class MathTool {
public:
    MathTool() = delete;

    /// Radians to degrees.
    static double radiansToAngle(double radians);
    /// Degrees to radians.
    static double angleToRadians(double degrees);
    /// The distance between (x1, y1) and (x2, y2).
    static double getDistance(double x1, double y1, double x2, double y2);
    /// The signed shortest turn from `b` to `a`, from -180 to 180 (for any
    /// angles, also those beyond a full turn).
    static double subtractRotation(double a, double b);
};

}  // namespace lib::tools
