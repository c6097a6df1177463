#pragma once

#include <filesystem>
#include <optional>

namespace engine {

/// What a picture file says of itself before any pixel is decoded.
struct PictureHeader {
    int width = 0;
    int height = 0;
    /// No pixel can let anything show through: a JPEG, or a PNG without an
    /// alpha channel and without a transparent colour.
    bool opaque = false;
};

/// The biggest side a picture may have (what every renderer we draw with takes).
constexpr int MAX_PICTURE_SIDE = 8192;

/// The size and opacity a PNG or JPEG file declares, read from its first
/// bytes; none when the file cannot be read, is of another kind, or
/// declares an empty picture or one bigger than MAX_PICTURE_SIDE.
std::optional<PictureHeader> readPictureHeader(const std::filesystem::path& file);

}  // namespace engine
