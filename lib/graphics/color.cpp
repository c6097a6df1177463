/*
 * Converts colours between 0 to 255 channels and tables, percentages, hexadecimal text and the
 * engine's 0 to 1 form, and derives scaled or shifted colours. Channels are doubles that may hold
 * fractions or leave the range; only toHex and toEngine clamp them at both ends.
 */
#include "lib/graphics/color.h"

#include <algorithm>
#include <cmath>

#include "lib/geometric/text_forms.h"

namespace lib::graphics {

namespace {
double channelOf(const nlohmann::json& table, const char* key) {
    if (!table.is_object()) return 255;
    auto it = table.find(key);
    return it != table.end() && it->is_number() ? it->get<double>() : 255;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// Reads past the end count as 0, so short text still works: "ff8" gives r = 255, g = 8 * 16 + 0 =
// 128 and b = 0.
int hexPair(std::string_view hex, std::size_t at) {
    const int hi = at < hex.size() ? hexDigit(hex[at]) : 0;
    const int lo = at + 1 < hex.size() ? hexDigit(hex[at + 1]) : 0;
    return hi * 16 + lo;
}
}  // namespace

nlohmann::json Color::toTable() const { return {{"r", r}, {"g", g}, {"b", b}, {"a", a}}; }

Color Color::fromTable(const nlohmann::json& table) {
    return {channelOf(table, "r"), channelOf(table, "g"), channelOf(table, "b"), channelOf(table, "a")};
}

Color Color::getByRatio(double rRatio, double gRatio, double bRatio, double aRatio) const {
    // 200 * 1.5 = 300 is cut to 255, and 101 * 0.5 = 50.5 becomes 50. A negative ratio gives a
    // negative channel, as there is no lower limit.
    auto scaled = [](double channel, double ratio) { return std::min(255.0, std::floor(channel * ratio)); };
    return {scaled(r, rRatio), scaled(g, gRatio), scaled(b, bRatio), scaled(a, aRatio)};
}

Color Color::getByOffset(double rOffset, double gOffset, double bOffset, double aOffset) const {
    // 10 with an offset of -30 stays at -20, so a later offset of 30 brings back the 10.
    auto moved = [](double channel, double offset) { return std::min(255.0, channel + offset); };
    return {moved(r, rOffset), moved(g, gOffset), moved(b, bOffset), moved(a, aOffset)};
}

nlohmann::json Color::getPercent() const {
    // Cutting to whole numbers means a trip through setPercent may not restore the channel: 128
    // gives 50 percent, and 50 percent gives 127.
    auto percent = [](double channel) { return std::floor(channel * 100 / 255); };
    return {{"r", percent(r)}, {"g", percent(g)}, {"b", percent(b)}, {"a", percent(a)}};
}

void Color::setPercent(double rPercent, double gPercent, double bPercent, double aPercent) {
    auto channel = [](double percent) { return std::floor(percent * 255 / 100); };
    r = channel(rPercent);
    g = channel(gPercent);
    b = channel(bPercent);
    a = channel(aPercent);
}

Color Color::fromHex(std::string_view hex) {
    return {double(hexPair(hex, 0)), double(hexPair(hex, 2)), double(hexPair(hex, 4)), 255};
}

std::string Color::toHex(const Color& color) {
    static const char DIGITS[] = "0123456789abcdef";
    std::string out;
    for (double channel : {color.r, color.g, color.b}) {
        // Clamping before the conversion keeps both digit indexes within 0 to 15; 127.5 becomes
        // 127 and is written "7f".
        const int v = int(std::clamp(std::floor(channel), 0.0, 255.0));
        out += DIGITS[v / 16];
        out += DIGITS[v % 16];
    }
    return out;
}

std::string Color::toString() const {
    using detail::numberText;
    return "Color(r=" + numberText(r) + " g=" + numberText(g) + " b=" + numberText(b) + " a=" + numberText(a) + ")";
}

engine::Color Color::toEngine() const {
    auto unit = [](double channel) { return float(std::clamp(channel, 0.0, 255.0) / 255.0); };
    return {unit(r), unit(g), unit(b), unit(a)};
}

}  // namespace lib::graphics
