#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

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

/// 2^53: the largest whole number every JSON reader keeps exactly.
constexpr std::int64_t MAX_EXACT_WHOLE = std::int64_t(1) << 53;

/// `value` when it is a whole JSON number from -MAX_EXACT_WHOLE to
/// MAX_EXACT_WHOLE (written as 17 or 17.0); nothing for any other value, so
/// an identifier or count from outside is never rounded, cut or overflowed.
inline std::optional<std::int64_t> exactWholeNumber(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const std::uint64_t n = value.get<std::uint64_t>();
        return n <= std::uint64_t(MAX_EXACT_WHOLE) ? std::optional<std::int64_t>(std::int64_t(n)) : std::nullopt;
    }
    if (value.is_number_integer()) {
        const std::int64_t n = value.get<std::int64_t>();
        return n >= -MAX_EXACT_WHOLE && n <= MAX_EXACT_WHOLE ? std::optional<std::int64_t>(n) : std::nullopt;
    }
    if (!value.is_number_float()) return std::nullopt;
    const double d = value.get<double>();
    if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > double(MAX_EXACT_WHOLE)) return std::nullopt;
    return std::int64_t(d);
}

}  // namespace lib
