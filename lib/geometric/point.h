#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace lib::geometric {

/// A point (or a vector) in content units; y grows downwards.
class Point {
public:
    /// The point (x, y).
    Point(double x = 0, double y = 0) : x(x), y(y) {}
    virtual ~Point() = default;

    double x = 0;
    double y = 0;

    /// The straight-line distance to `other` (the origin by default).
    double distance(const Point& other = {}) const;
    /// A new point: this minus `other` (the origin by default).
    Point subtract(const Point& other = {}) const { return {x - other.x, y - other.y}; }
    /// A new point: this plus `other`.
    Point add(const Point& other) const { return {x + other.x, y + other.y}; }
    /// A copy of the point.
    Point clone() const { return {x, y}; }
    /// {"x": x, "y": y}.
    nlohmann::json toTable() const;
    /// "(x,y)", for example "(3,4)".
    std::string toValueString() const;

    /// The point of a table's "x" and "y" (each 0 when missing or not a number).
    static Point fromTable(const nlohmann::json& table);
    /// The point `length` away from the origin in direction `angle` (degrees).
    static Point polar(double length, double angle);
};

}  // namespace lib::geometric
