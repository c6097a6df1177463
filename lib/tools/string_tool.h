#pragma once

#include <string>
#include <vector>

namespace lib {

/// Small text helpers. A static class: never made.
class StringTool {
public:
    StringTool() = delete;

    /// Cuts `text` at every match of `separator` (a regular expression) into
    /// the pieces between the matches, the last running to the end. Throws
    /// std::invalid_argument("delimiter matches empty string!") for a
    /// separator that matches the empty text, and std::invalid_argument for
    /// one that is no valid expression.
    static std::vector<std::string> split(const std::string& text, const std::string& separator);
};

}  // namespace lib
