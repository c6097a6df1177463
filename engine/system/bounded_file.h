#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// How much of a file from outside the game is taken.
struct FileLimits {
    std::uintmax_t maxBytes = 0;
    /// The longest line, in bytes without its line break; 0 for no bound.
    std::size_t maxLineBytes = 0;
};

/// The content of the regular file `file` (or what a link there names) when
/// it keeps within `limits`. Otherwise nothing, and `problem` says why when
/// the file is there but too large or has too long a line (it stays empty
/// for a missing or unreadable file). Never waits on a pipe or a device and
/// never reads more than the limit.
std::optional<std::string> readBoundedFile(const std::filesystem::path& file, const FileLimits& limits,
                                           std::string& problem);

}  // namespace engine
