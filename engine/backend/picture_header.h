#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

/// What a picture file says of itself before any pixel is decoded.
struct PictureHeader {
    /// 0 when the picture cannot be taken (see readPictureHeader).
    int width = 0;
    int height = 0;
    /// No pixel can let anything show through: a JPEG, a PNG without an
    /// alpha channel and without a transparent colour, or a WebP without alpha.
    bool opaque = false;
};

/// The biggest side a picture may have (what every renderer we draw with takes).
constexpr int MAX_PICTURE_SIDE = 8192;

/// A picture of that size, or a header of size 0 when a side is 0 or bigger
/// than MAX_PICTURE_SIDE.
PictureHeader boundedPictureHeader(std::uint32_t width, std::uint32_t height, bool opaque);

/// The size and opacity a PNG, JPEG or WebP file declares, read from its
/// first bytes. A PNG, JPEG or WebP whose header is broken, or declares an empty picture
/// or one bigger than MAX_PICTURE_SIDE, gives a header of size 0; a file
/// that cannot be read or is of another kind gives none.
std::optional<PictureHeader> readPictureHeader(const std::filesystem::path& file);

}  // namespace engine
