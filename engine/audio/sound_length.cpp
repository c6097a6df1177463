#include "engine/audio/sound_length.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

std::uint32_t byteAt(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }

std::uint32_t littleEndian32(std::string_view b, std::size_t i) {
    return byteAt(b, i) | byteAt(b, i + 1) << 8 | byteAt(b, i + 2) << 16 | byteAt(b, i + 3) << 24;
}

std::uint32_t bigEndian32(std::string_view b, std::size_t i) {
    return byteAt(b, i) << 24 | byteAt(b, i + 1) << 16 | byteAt(b, i + 2) << 8 | byteAt(b, i + 3);
}

bool hasAt(std::string_view b, std::size_t i, std::string_view text) {
    return i + text.size() <= b.size() && b.substr(i, text.size()) == text;
}

// RIFF chunks: the length is the data chunk's size over the byte rate of fmt.
std::optional<double> wavLengthMs(std::string_view b) {
    std::uint32_t byteRate = 0;
    std::optional<std::uint64_t> dataSize;
    std::uint64_t pos = 12;
    while (pos + 8 <= b.size()) {
        const std::uint64_t size = littleEndian32(b, pos + 4);
        const std::uint64_t body = pos + 8;
        if (hasAt(b, pos, "fmt ") && size >= 16 && body + 12 <= b.size()) byteRate = littleEndian32(b, body + 8);
        // A writer that could not seek back leaves the size too large: trust the file.
        if (hasAt(b, pos, "data")) dataSize = std::min<std::uint64_t>(size, b.size() - body);
        pos = body + size + (size & 1);
    }
    if (byteRate == 0 || !dataSize) return std::nullopt;
    return static_cast<double>(*dataSize) * 1000.0 / byteRate;
}

struct FrameHeader {
    int sampleRate = 0;
    int samples = 0;           // per frame
    std::size_t length = 0;    // in bytes, header included
    std::size_t sideInfo = 0;  // bytes between the header and a Xing/Info tag
};

std::optional<FrameHeader> frameHeaderAt(std::string_view b, std::size_t pos) {
    if (pos + 4 > b.size() || byteAt(b, pos) != 0xFF || (byteAt(b, pos + 1) & 0xE0) != 0xE0) return std::nullopt;
    const std::uint32_t version = (byteAt(b, pos + 1) >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
    const std::uint32_t layer = (byteAt(b, pos + 1) >> 1) & 3;    // 1: III, 2: II, 3: I
    const std::uint32_t bitrateIndex = byteAt(b, pos + 2) >> 4;
    const std::uint32_t rateIndex = (byteAt(b, pos + 2) >> 2) & 3;
    const std::uint32_t padding = (byteAt(b, pos + 2) >> 1) & 1;
    const bool mono = (byteAt(b, pos + 3) >> 6) == 3;
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return std::nullopt;

    static constexpr int KBPS[5][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG-1 layer I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG-1 layer II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG-1 layer III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG-2 layer I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG-2 layers II, III
    };
    static constexpr int RATES[3] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int table = mpeg1 ? 3 - static_cast<int>(layer) : (layer == 3 ? 3 : 4);
    const int bitrate = KBPS[table][bitrateIndex] * 1000;

    FrameHeader h;
    h.sampleRate = RATES[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    if (layer == 3) {
        h.samples = 384;
        h.length = (12 * bitrate / h.sampleRate + padding) * 4;
    } else {
        h.samples = (layer == 1 && !mpeg1) ? 576 : 1152;
        h.length = h.samples / 8 * bitrate / h.sampleRate + padding;
    }
    h.sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    return h;
}

// Encoder delay and padding, in samples, from the LAME header that follows a
// Xing/Info tag; zero when there is none.
std::uint32_t lameTrimAt(std::string_view b, std::size_t xing) {
    if (xing + 8 > b.size()) return 0;
    const std::uint32_t flags = bigEndian32(b, xing + 4);
    std::size_t lame = xing + 8;
    if (flags & 1) lame += 4;    // frame count
    if (flags & 2) lame += 4;    // byte count
    if (flags & 4) lame += 100;  // seek table
    if (flags & 8) lame += 4;    // quality
    if (lame + 24 > b.size() || !(hasAt(b, lame, "LAME") || hasAt(b, lame, "Lavc") || hasAt(b, lame, "Lavf"))) {
        return 0;
    }
    const std::uint32_t delay = byteAt(b, lame + 21) << 4 | byteAt(b, lame + 22) >> 4;
    const std::uint32_t padding = (byteAt(b, lame + 22) & 0x0F) << 8 | byteAt(b, lame + 23);
    return delay + padding;
}

// Walks the frames after any ID3v2 tag, counting samples; a Xing/Info or
// VBRI frame at the start carries no sound.
std::optional<double> mp3LengthMs(std::string_view b) {
    std::size_t pos = 0;
    if (hasAt(b, 0, "ID3") && b.size() >= 10) {
        const std::size_t tagSize = (byteAt(b, 6) & 0x7F) << 21 | (byteAt(b, 7) & 0x7F) << 14 |
                                    (byteAt(b, 8) & 0x7F) << 7 | (byteAt(b, 9) & 0x7F);
        pos = 10 + tagSize + ((byteAt(b, 5) & 0x10) ? 10 : 0);
    }
    // Padding may stand before the first frame; a header counts only when
    // another frame (or the end) follows it, so stray sync bits in other
    // kinds of files are not taken for sound.
    std::optional<FrameHeader> first;
    for (; pos < b.size(); ++pos) {
        first = frameHeaderAt(b, pos);
        if (first && (pos + first->length == b.size() || frameHeaderAt(b, pos + first->length))) break;
        first.reset();
    }
    if (!first) return std::nullopt;
    std::uint64_t samples = 0;
    std::uint32_t trim = 0;
    const std::size_t xing = pos + 4 + first->sideInfo;
    if (hasAt(b, xing, "Xing") || hasAt(b, xing, "Info")) {
        trim = lameTrimAt(b, xing);
        pos += first->length;
    } else if (hasAt(b, pos + 4 + 32, "VBRI")) {
        pos += first->length;
    }
    while (std::optional<FrameHeader> frame = frameHeaderAt(b, pos)) {
        if (pos + frame->length > b.size()) break;  // a cut-off last frame is not played
        samples += frame->samples;
        pos += frame->length;
    }
    if (samples == 0) return std::nullopt;
    const std::uint64_t played = samples > trim ? samples - trim : 0;
    return static_cast<double>(played) * 1000.0 / first->sampleRate;
}

// "fLaC", then the stream's first block, which is always its STREAMINFO:
// 20 bits of sample rate and 36 of sample count, 10 bytes into the block.
std::optional<double> flacLengthMs(std::string_view b) {
    constexpr std::size_t INFO = 8;  // after the marker and the block's own header
    if (b.size() < INFO + 18 || (byteAt(b, 4) & 0x7F) != 0) return std::nullopt;
    const std::uint32_t rate = byteAt(b, INFO + 10) << 12 | byteAt(b, INFO + 11) << 4 | byteAt(b, INFO + 12) >> 4;
    const std::uint64_t samples = std::uint64_t(byteAt(b, INFO + 13) & 0x0F) << 32 | bigEndian32(b, INFO + 14);
    if (rate == 0 || samples == 0) return std::nullopt;
    return static_cast<double>(samples) * 1000.0 / rate;
}

}  // namespace

std::optional<double> soundLengthMs(std::string_view bytes) {
    if (hasAt(bytes, 0, "RIFF") && hasAt(bytes, 8, "WAVE")) return wavLengthMs(bytes);
    if (hasAt(bytes, 0, "fLaC")) return flacLengthMs(bytes);
    return mp3LengthMs(bytes);
}

}  // namespace engine
