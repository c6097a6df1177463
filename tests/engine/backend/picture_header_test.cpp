/*
 * Builds small byte strings that look like the start of PNG, JPEG and WebP files, writes each to
 * disk and checks the size and opacity read back. The helpers add up pieces: number() gives the
 * big-endian fields of PNG and JPEG, little() the little-endian ones of WebP. Three results are
 * told apart: a filled header, a default one for a known format that cannot be taken, and none at
 * all for anything else.
 */
#include "engine/backend/picture_header.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<unsigned char>;

// Highest byte first: number(960, 2) gives 0x03, 0xC0.
Bytes number(std::uint32_t v, int n) {
    Bytes out;
    for (int i = n - 1; i >= 0; --i) out.push_back((v >> (8 * i)) & 0xFF);
    return out;
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The length counts the data alone, not the type. The four zeros at the end take the place of the
// checksum, which is not computed, so these chunks suit only a reader that does not verify it.
Bytes chunk(const std::string& type, const Bytes& data) {
    return number(std::uint32_t(data.size()), 4) + Bytes(type.begin(), type.end()) + data + number(0, 4);
}

// A PNG up to its first pixel chunk (which is all the header reader looks at).
Bytes png(std::uint32_t w, std::uint32_t h, int colourType, const std::vector<Bytes>& before = {}) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out = out + chunk("IHDR", number(w, 4) + number(h, 4) + Bytes{8, static_cast<unsigned char>(colourType), 0, 0, 0});
    // These go between IHDR and IDAT, where PNG wants its palette and transparency.
    for (const Bytes& c : before) out = out + c;
    return out + chunk("IDAT", {1, 2, 3});
}

// A JPEG with an APP0 segment, then a frame header.
Bytes jpeg(std::uint32_t w, std::uint32_t h, unsigned char frame = 0xC0) {
    // The segment length of 16 includes its own two bytes, hence 14 bytes after it. The doubled
    // 0xFF is a legal fill byte before a marker, which the reader has to skip. Height comes before
    // width here, unlike in PNG.
    return Bytes{0xFF, 0xD8, 0xFF, 0xE0} + number(16, 2) + Bytes(14, 0) + Bytes{0xFF, 0xFF, frame} + number(17, 2) +
           Bytes{8} + number(h, 2) + number(w, 2) + Bytes(12, 0);
}

Bytes little(std::uint32_t v, int n) {
    Bytes out;
    for (int i = 0; i < n; ++i) out.push_back((v >> (8 * i)) & 0xFF);
    return out;
}

// A WebP whose first chunk is `chunkData` under `type` ("VP8 ", "VP8L", "VP8X").
Bytes webp(const std::string& type, const Bytes& chunkData) {
    // The RIFF size covers everything after its own field, starting with "WEBP".
    const Bytes body = Bytes{'W', 'E', 'B', 'P'} + Bytes(type.begin(), type.end()) +
                       little(std::uint32_t(chunkData.size()), 4) + chunkData;
    return Bytes{'R', 'I', 'F', 'F'} + little(std::uint32_t(body.size()), 4) + body;
}

Bytes lossyWebp(std::uint32_t w, std::uint32_t h) {
    // Three bytes of frame tag, then the start code 9D 01 2A, then width and height.
    return webp("VP8 ", Bytes{0x30, 0x01, 0x00, 0x9D, 0x01, 0x2A} + little(w, 2) + little(h, 2) + Bytes(4, 0));
}

Bytes losslessWebp(std::uint32_t w, std::uint32_t h, bool alpha) {
    // Packs width - 1 into the low 14 bits, height - 1 into the next 14 and the alpha flag into
    // bit 28. For 300 x 8192 that is 299 and 8191.
    return webp("VP8L", Bytes{0x2F} + little((w - 1) | ((h - 1) << 14) | (alpha ? 1u << 28 : 0u), 4));
}

Bytes extendedWebp(std::uint32_t w, std::uint32_t h, bool alpha) {
    // The sizes are stored minus one in three bytes each, so 860 is written as 859.
    return webp("VP8X",
                Bytes{static_cast<unsigned char>(alpha ? 0x10 : 0), 0, 0, 0} + little(w - 1, 3) + little(h - 1, 3));
}

TEST(PictureHeaderTest, SizeAndOpacityComeFromTheFirstBytes) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::optional<PictureHeader> expected;
    };
    // The same palette picture is opaque without this chunk and not opaque with it.
    const Bytes tRNS = chunk("tRNS", {0, 0});
    // WebP files that are cut short, too big or of an unknown chunk are expected to give this as
    // well.
    const PictureHeader BROKEN{};  // a PNG or JPEG that cannot be taken
    const std::vector<Case> cases = {
        {"rgba png", png(860, 1000, 6), PictureHeader{860, 1000, false}},
        {"rgb png", png(40, 20, 2, {chunk("gAMA", number(45455, 4))}), PictureHeader{40, 20, true}},
        {"palette png", png(30, 30, 3, {chunk("PLTE", Bytes(6, 0))}), PictureHeader{30, 30, true}},
        {"palette png with a transparent colour", png(30, 30, 3, {chunk("PLTE", Bytes(6, 0)), tRNS}),
         PictureHeader{30, 30, false}},
        {"grey png with alpha", png(8, 8, 4), PictureHeader{8, 8, false}},
        {"baseline jpeg", jpeg(960, 1280), PictureHeader{960, 1280, true}},
        {"progressive jpeg", jpeg(300, 200, 0xC2), PictureHeader{300, 200, true}},
        {"lossy webp", lossyWebp(960, 1280), PictureHeader{960, 1280, true}},
        {"lossless webp with alpha", losslessWebp(300, 8192, true), PictureHeader{300, 8192, false}},
        {"lossless webp without alpha", losslessWebp(1, 2, false), PictureHeader{1, 2, true}},
        {"extended webp with alpha", extendedWebp(860, 1000, true), PictureHeader{860, 1000, false}},
        {"extended webp without alpha", extendedWebp(70, 80, false), PictureHeader{70, 80, true}},
        {"empty png", png(0, 20, 6), BROKEN},
        {"png too big", png(MAX_PICTURE_SIDE + 1, 20, 6), BROKEN},
        {"jpeg too big", jpeg(20, 60000), BROKEN},
        {"webp too big", extendedWebp(MAX_PICTURE_SIDE + 1, 20, true), BROKEN},
        {"webp of an unknown chunk", webp("ALPH", Bytes(10, 0)), BROKEN},
        {"lossy webp without its start code", webp("VP8 ", Bytes(10, 0)), BROKEN},
        {"webp cut short", webp("VP8X", Bytes{0x10, 0}), BROKEN},
        {"riff of another kind", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}, std::nullopt},
        {"png cut short", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13}, BROKEN},
        {"jpeg cut before its frame", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 0, 0}, BROKEN},
        {"png without IHDR first", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'} + chunk("IDAT", {1}), BROKEN},
        {"not a picture", Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, std::nullopt},
        {"empty file", Bytes{}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::string file = std::string(FRUITBEARS_TEST_OUTPUT) + "/header_case.bin";
        // The stream is a temporary, so it is closed and flushed at the end of this statement,
        // before the file is read. Opening it also empties what the previous case left there.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()), std::streamsize(c.bytes.size()));
        const std::optional<PictureHeader> got = readPictureHeader(file);
        // Stops here on a mismatch, so neither optional is dereferenced below while empty.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.name;
        if (!got) continue;
        EXPECT_EQ(got->width, c.expected->width) << c.name;
        EXPECT_EQ(got->height, c.expected->height) << c.name;
        EXPECT_EQ(got->opaque, c.expected->opaque) << c.name;
    }
    // A file that cannot be opened gives the same answer as one that is not a picture.
    EXPECT_FALSE(readPictureHeader(std::string(FRUITBEARS_TEST_OUTPUT) + "/no such picture.png"));
}

}  // namespace
}  // namespace engine
