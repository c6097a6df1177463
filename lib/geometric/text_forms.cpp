/*
 * Formats numbers and object addresses as text for printed lines.
 */
#include "lib/geometric/text_forms.h"

#include <cmath>
#include <cstdio>

namespace lib::detail {

std::string numberText(double value) {
    if (value == 0) return "0";  // never "-0"
    char buf[32];
    // Below this limit whole numbers print every digit; %.14g would turn 123456789012346 into
    // 1.2345678901235e+14.
    if (std::abs(value) < 1e15 && value == std::floor(value))
        std::snprintf(buf, sizeof buf, "%.0f", value);
    else
        std::snprintf(buf, sizeof buf, "%.14g", value);
    return buf;
}

std::string identityText(const void* object) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%p", object);
    return buf;
}

}  // namespace lib::detail
