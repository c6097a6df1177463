#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace lib {

/// A number as a whole number, cut towards zero: values from a file or the
/// service may be anything, so NaN gives 0 and what lies beyond the range
/// gives its nearest end, never an undefined conversion.
inline std::int64_t toWholeNumber(double value) {
    if (std::isnan(value)) return 0;
    constexpr double LIMIT = 9.2e18;  // just inside the 64-bit range
    if (value >= LIMIT) return std::numeric_limits<std::int64_t>::max();
    if (value <= -LIMIT) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

}  // namespace lib
