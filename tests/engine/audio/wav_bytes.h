#pragma once

#include <cstdint>
#include <string>

namespace engine::testing {

struct WavShape {
    int sampleRate = 22050;
    int channels = 1;
    int bitsPerSample = 16;
    double lengthMs = 500;
    std::string chunkBeforeData;     ///< an extra chunk body (odd sizes get their pad byte)
    bool overstateDataSize = false;  ///< as a writer that never went back to fix the header
};

inline std::string littleEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

/// A PCM WAV file of silence with the given shape.
inline std::string wavBytes(const WavShape& shape) {
    const std::uint32_t blockAlign = shape.channels * shape.bitsPerSample / 8;
    const std::uint32_t frames = static_cast<std::uint32_t>(shape.sampleRate * shape.lengthMs / 1000.0);
    const std::string samples(frames * blockAlign, '\0');
    std::string body = "WAVE";
    body += "fmt " + littleEndian(16, 4) + littleEndian(1, 2) + littleEndian(shape.channels, 2) +
            littleEndian(shape.sampleRate, 4) + littleEndian(shape.sampleRate * blockAlign, 4) +
            littleEndian(blockAlign, 2) + littleEndian(shape.bitsPerSample, 2);
    if (!shape.chunkBeforeData.empty()) {
        body +=
            "LIST" + littleEndian(static_cast<std::uint32_t>(shape.chunkBeforeData.size()), 4) + shape.chunkBeforeData;
        if (shape.chunkBeforeData.size() % 2) body += '\0';
    }
    body += "data" +
            littleEndian(shape.overstateDataSize ? 0xFFFFFFFFu : static_cast<std::uint32_t>(samples.size()), 4) +
            samples;
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

}  // namespace engine::testing
