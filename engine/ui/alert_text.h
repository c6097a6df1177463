#pragma once

#include <cstddef>
#include <string>

namespace engine {

/// `text` cut to at most `maxChars` characters (UTF-8 code points) and
/// `maxLines` lines: a longer text ends at the last word that fits, followed
/// by an ellipsis; line breaks beyond the last line become spaces. Text
/// within both bounds comes back unchanged.
std::string shortenedAlertText(const std::string& text, std::size_t maxChars, std::size_t maxLines);

}  // namespace engine
