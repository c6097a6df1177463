#pragma once

#include <string>

namespace lib::pemlo {

/// Scrambles the device identifier the way the service expects it. A static
/// class: never made.
class DeviceIDEncoder {
public:
    DeviceIDEncoder() = delete;

    /// `text` with the characters at its odd positions (1st, 3rd, ...)
    /// rotated one place to the left among themselves; the others stay. Same
    /// length; texts of one or two characters come back unchanged.
    static std::string encode(const std::string& text);
};

}  // namespace lib::pemlo
