#include "engine/backend/picture_header.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string>

namespace engine {

namespace {

// Big-endian numbers of `n` bytes; false at the end of the file.
bool readNumber(std::istream& in, int n, std::uint32_t& value) {
    value = 0;
    for (int i = 0; i < n; ++i) {
        const int byte = in.get();
        if (byte == EOF) return false;
        value = (value << 8) | std::uint32_t(byte);
    }
    return true;
}

// Little-endian numbers of `n` bytes (WebP's); false at the end of the file.
bool readLittleNumber(std::istream& in, int n, std::uint32_t& value) {
    value = 0;
    for (int i = 0; i < n; ++i) {
        const int byte = in.get();
        if (byte == EOF) return false;
        value |= std::uint32_t(byte) << (8 * i);
    }
    return true;
}

constexpr PictureHeader BROKEN{};

// After the signature: IHDR first, then the chunks up to the pixels, where
// a transparent colour (tRNS) would have to stand.
PictureHeader readPng(std::istream& in) {
    std::uint32_t length = 0, type = 0, width = 0, height = 0;
    if (!readNumber(in, 4, length) || !readNumber(in, 4, type) || type != 0x49484452 /* IHDR */ || length < 13 ||
        !readNumber(in, 4, width) || !readNumber(in, 4, height))
        return BROKEN;
    in.get();  // bit depth
    const int colourType = in.get();
    // Grey (0), RGB (2) and palette (3) pictures have no alpha channel.
    bool opaque = colourType == 0 || colourType == 2 || colourType == 3;
    in.seekg(std::streamoff(length) - 10 + 4, std::ios::cur);  // the rest of IHDR and its checksum
    while (opaque && readNumber(in, 4, length) && readNumber(in, 4, type)) {
        if (type == 0x49444154 /* IDAT */ || type == 0x49454E44 /* IEND */) break;
        if (type == 0x74524E53 /* tRNS */) opaque = false;
        in.seekg(std::streamoff(length) + 4, std::ios::cur);
    }
    return boundedPictureHeader(width, height, opaque);
}

// After the start marker: segments up to the frame header (SOFn), which
// holds the height and the width.
PictureHeader readJpeg(std::istream& in) {
    for (;;) {
        int marker = in.get();
        if (marker != 0xFF) return BROKEN;
        while (marker == 0xFF) marker = in.get();  // fill bytes
        if (marker == EOF) return BROKEN;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // markers without a segment
        std::uint32_t length = 0;
        if (!readNumber(in, 2, length) || length < 2) return BROKEN;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            std::uint32_t height = 0, width = 0;
            in.get();  // sample precision
            if (!readNumber(in, 2, height) || !readNumber(in, 2, width)) return BROKEN;
            return boundedPictureHeader(width, height, true);
        }
        in.seekg(std::streamoff(length) - 2, std::ios::cur);
    }
}

// After "RIFF", the file's size and "WEBP": the first chunk is a lossy
// frame ("VP8 ", never see-through), a lossless one ("VP8L", which says
// whether it uses alpha) or the extended header ("VP8X", with an alpha flag).
PictureHeader readWebp(std::istream& in) {
    std::array<char, 4> type{};
    std::uint32_t length = 0, bits = 0, width = 0, height = 0;
    if (!in.read(type.data(), 4) || !readLittleNumber(in, 4, length)) return BROKEN;
    const std::string kind(type.data(), type.size());
    if (kind == "VP8 ") {
        in.seekg(3, std::ios::cur);  // the frame tag
        if (!readNumber(in, 3, bits) || bits != 0x9D012A || !readLittleNumber(in, 2, width) ||
            !readLittleNumber(in, 2, height))
            return BROKEN;
        return boundedPictureHeader(width & 0x3FFF, height & 0x3FFF, true);
    }
    if (kind == "VP8L") {
        if (in.get() != 0x2F || !readLittleNumber(in, 4, bits)) return BROKEN;
        const bool alpha = (bits >> 28) & 1;
        return boundedPictureHeader((bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1, !alpha);
    }
    if (kind == "VP8X") {
        const int flags = in.get();
        in.seekg(3, std::ios::cur);
        if (flags == EOF || !readLittleNumber(in, 3, width) || !readLittleNumber(in, 3, height)) return BROKEN;
        return boundedPictureHeader(width + 1, height + 1, !(flags & 0x10));
    }
    return BROKEN;
}

}  // namespace

PictureHeader boundedPictureHeader(std::uint32_t width, std::uint32_t height, bool opaque) {
    if (width == 0 || height == 0 || width > MAX_PICTURE_SIDE || height > MAX_PICTURE_SIDE) return BROKEN;
    return {int(width), int(height), opaque};
}

std::optional<PictureHeader> readPictureHeader(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 8> start{};
    if (!in.read(reinterpret_cast<char*>(start.data()), 2)) return std::nullopt;
    if (start[0] == 0xFF && start[1] == 0xD8) return readJpeg(in);
    if (!in.read(reinterpret_cast<char*>(start.data()) + 2, 6)) return std::nullopt;
    std::array<char, 4> riffType{};
    if (std::equal(start.begin(), start.begin() + 4, "RIFF") && in.read(riffType.data(), 4) &&
        std::string(riffType.data(), 4) == "WEBP")
        return readWebp(in);
    constexpr std::array<unsigned char, 8> PNG = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (start != PNG) return std::nullopt;
    return readPng(in);
}

}  // namespace engine
