/*
 * Converts points to and from JSON tables, text and polar form, leaving the distance and angle
 * arithmetic to MathTool.
 */
#include "lib/geometric/point.h"

#include <cmath>

#include "lib/geometric/text_forms.h"
#include "lib/tools/math_tool.h"

namespace lib::geometric {

namespace {
double numberField(const nlohmann::json& table, const char* key) {
    if (!table.is_object()) return 0;
    auto it = table.find(key);
    return it != table.end() && it->is_number() ? it->get<double>() : 0;
}
}  // namespace

double Point::distance(const Point& other) const { return tools::MathTool::getDistance(x, y, other.x, other.y); }

nlohmann::json Point::toTable() const { return {{"x", x}, {"y", y}}; }

// Whole coordinates lose their decimal point through numberText, so (3, 0.5) becomes "(3,0.5)".
std::string Point::toValueString() const {
    // GCC 12 at -O2 warns falsely (-Wrestrict) on a literal + a temporary string, so this appends.
    return std::string("(").append(detail::numberText(x)).append(",").append(detail::numberText(y)).append(")");
}

Point Point::fromTable(const nlohmann::json& table) { return {numberField(table, "x"), numberField(table, "y")}; }

// With y growing downwards a positive angle turns clockwise on screen: length 2 at 90 degrees
// gives about (0, 2), below the origin.
Point Point::polar(double length, double angle) {
    const double r = tools::MathTool::angleToRadians(angle);
    return {length * std::cos(r), length * std::sin(r)};
}

}  // namespace lib::geometric
