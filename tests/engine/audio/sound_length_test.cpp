#include "engine/audio/sound_length.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "wav_bytes.h"

namespace engine {
namespace {

using testing::wavBytes;
using testing::WavShape;

std::string dataFile(const std::string& name) {
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "data" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SoundLength, ReadsWavHeaders) {
    const struct {
        const char* name;
        WavShape shape;
        double lengthMs;
    } cases[] = {
        {"mono 16-bit", {44100, 1, 16, 1500, "", false}, 1500},
        {"stereo 8-bit after an odd-sized chunk", {22050, 2, 8, 250, "abc", false}, 250},
        {"data size never fixed up", {8000, 1, 16, 750, "", true}, 750},
    };
    for (const auto& c : cases) {
        const std::optional<double> length = soundLengthMs(wavBytes(c.shape));
        ASSERT_TRUE(length) << c.name;
        EXPECT_NEAR(*length, c.lengthMs, 0.2) << c.name;
    }
}

TEST(SoundLength, WalksMp3Frames) {
    // Each file holds a 1.5 s tone, made with lame.
    const struct {
        const char* file;
        double toleranceMs;
    } cases[] = {
        {"info_id3.mp3", 1},  // ID3v2 tag, CBR MPEG-1 with an Info/LAME header naming delay and padding
        {"vbr.mp3", 1},       // VBR with a Xing/LAME header
        // MPEG-2 at 16 kHz without any header: the encoder's delay and
        // padding (about a frame and a half) are part of what plays.
        {"plain16k.mp3", 110},
    };
    for (const auto& c : cases) {
        const std::string bytes = dataFile(c.file);
        ASSERT_FALSE(bytes.empty()) << c.file;
        const std::optional<double> length = soundLengthMs(bytes);
        ASSERT_TRUE(length) << c.file;
        EXPECT_GE(*length, 1500 - 1) << c.file;
        EXPECT_LE(*length, 1500 + c.toleranceMs) << c.file;
    }
}

TEST(SoundLength, ReadsTheFlacStreamInfo) {
    // 1.5 s at 16 kHz, made with flac.
    const std::string bytes = dataFile("tone.flac");
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(soundLengthMs(bytes), 1500.0);
}

TEST(SoundLength, RefusesWhatIsNeitherWavNorMp3NorFlac) {
    const std::string wavWithoutData = wavBytes({}).substr(0, 36);
    const std::string strayMp3Sync = "just text \xFF\xFB\x90\xC4 and more text";
    const std::string flac = dataFile("tone.flac");
    std::string flacOfUnknownLength = flac;
    for (std::size_t i = 21; i < 26; ++i) flacOfUnknownLength[i] = char(i == 21 ? flac[i] & 0xF0 : 0);
    std::string flacWithoutStreamInfo = flac;
    flacWithoutStreamInfo[4] = char(0x04);  // a comment block first
    for (const std::string& bytes : {std::string(), wavWithoutData, strayMp3Sync, flac.substr(0, 20),
                                     flacOfUnknownLength, flacWithoutStreamInfo}) {
        EXPECT_FALSE(soundLengthMs(bytes)) << bytes.size() << " bytes";
    }
}

}  // namespace
}  // namespace engine
