#pragma once

#include <string_view>

namespace lib::display {

/// The layout modes of Div::align. A mode whose value begins with "v" lays
/// the children out in a column, any other in a row.
class Align {
public:
    Align() = delete;

    static constexpr std::string_view V_CENTER = "vCenter";
    static constexpr std::string_view V_TOP = "vTop";
    static constexpr std::string_view V_BOTTOM = "vBottom";
    static constexpr std::string_view V_AVERAGE = "vAverage";
    static constexpr std::string_view H_CENTER = "hCenter";
    static constexpr std::string_view H_LEFT = "hLeft";
    static constexpr std::string_view H_RIGHT = "hRight";
    static constexpr std::string_view H_AVERAGE = "hAverage";

    /// True for a column mode.
    static bool isVertical(std::string_view mode) { return !mode.empty() && mode.front() == 'v'; }
};

}  // namespace lib::display
