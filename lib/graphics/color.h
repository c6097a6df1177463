#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/display/geometry.h"

namespace lib::graphics {

/// A colour with channels r, g, b, a from 0 to 255 (opaque white unless
/// told otherwise).
class Color {
public:
    /// The colour (r, g, b, a).
    Color(double r = 255, double g = 255, double b = 255, double a = 255) : r(r), g(g), b(b), a(a) {}

    double r;
    double g;
    double b;
    double a;

    /// A copy of the colour.
    Color clone() const { return *this; }
    /// {"r": r, "g": g, "b": b, "a": a}.
    nlohmann::json toTable() const;
    /// The colour of a table's "r", "g", "b", "a" (255 for each one missing).
    static Color fromTable(const nlohmann::json& table);

    /// A new colour: each channel times its ratio, cut to a whole number and
    /// to at most 255.
    Color getByRatio(double rRatio, double gRatio, double bRatio, double aRatio = 1) const;
    /// A new colour: each channel plus its offset, at most 255 (no floor).
    Color getByOffset(double rOffset, double gOffset, double bOffset, double aOffset = 0) const;
    /// Each channel as a whole percentage of 255, in a table with r, g, b, a.
    nlohmann::json getPercent() const;
    /// Sets each channel to the whole part of its percentage of 255.
    void setPercent(double rPercent, double gPercent, double bPercent, double aPercent = 100);

    /// The colour of six hexadecimal digits ("ff8000" or "FF8000"), opaque;
    /// a character that is not a digit, or one missing, counts as 0.
    static Color fromHex(std::string_view hex);
    /// r, g, b as six lower-case hexadecimal digits ("ff8000"); no alpha.
    static std::string toHex(const Color& color);

    /// "Color(r=R g=G b=B a=A)".
    std::string toString() const;
    /// The engine's form of this colour (channels 0..1).
    engine::Color toEngine() const;

    bool operator==(const Color&) const = default;
};

}  // namespace lib::graphics
