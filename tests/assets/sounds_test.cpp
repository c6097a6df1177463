// Checks the committed sounds and resource data files: every sound the game
// plays is a real file of its stated format and lasts as long as the game's
// timing allows, and the translation, config and service files are well formed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string readFile(const std::string& relativePath) {
    std::ifstream in(std::string(FRUITBEARS_ASSETS_DIR) + "/" + relativePath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t le16(const std::string& b, size_t at) { return uint8_t(b[at]) | uint32_t(uint8_t(b[at + 1])) << 8; }

uint32_t le32(const std::string& b, size_t at) { return le16(b, at) | le16(b, at + 2) << 16; }

struct Pcm {
    uint32_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t bitsPerSample = 0;
    std::string samples;  // the data chunk
    double seconds() const { return double(samples.size()) / (channels * bitsPerSample / 8) / sampleRate; }
};

// A RIFF/WAVE file with an uncompressed PCM "fmt " chunk and a data chunk.
std::optional<Pcm> parseWav(const std::string& b) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return std::nullopt;
    Pcm pcm;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const size_t size = le32(b, at + 4);
        if (at + 8 + size > b.size()) return std::nullopt;
        if (id == "fmt ") {
            if (size < 16 || le16(b, at + 8) != 1) return std::nullopt;  // 1: integer PCM
            pcm.channels = le16(b, at + 10);
            pcm.sampleRate = le32(b, at + 12);
            pcm.bitsPerSample = le16(b, at + 22);
            haveFormat = pcm.channels > 0 && pcm.sampleRate > 0 && pcm.bitsPerSample % 8 == 0 && pcm.bitsPerSample > 0;
        } else if (id == "data" && haveFormat) {
            pcm.samples = b.substr(at + 8, size);
            return pcm;
        }
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

struct Mp3 {
    uint32_t sampleRate = 0;
    double seconds = 0;
};

// Layer III frames chained from the start (after an optional ID3v2 tag) to the
// end of the file (or an ID3v1 tag). The leading Xing/Info frame carries no audio.
std::optional<Mp3> parseMp3(const std::string& b) {
    static const int BITRATES_V1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int BITRATES_V2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    static const int RATES_V1[3] = {44100, 48000, 32000};
    size_t at = 0;
    if (b.compare(0, 3, "ID3") == 0 && b.size() >= 10) {
        at = 10 + ((uint32_t(b[6] & 0x7f) << 21) | (uint32_t(b[7] & 0x7f) << 14) | (uint32_t(b[8] & 0x7f) << 7) |
                   uint32_t(b[9] & 0x7f));
    }
    size_t end = b.size();
    if (end >= 128 && b.compare(end - 128, 3, "TAG") == 0) end -= 128;
    Mp3 mp3;
    long audioFrames = 0;
    int samplesPerFrame = 0;
    for (bool first = true; at < end; first = false) {
        if (at + 4 > end) return std::nullopt;
        const uint8_t h1 = b[at + 1], h2 = b[at + 2], h3 = b[at + 3];
        if (uint8_t(b[at]) != 0xff || (h1 & 0xe0) != 0xe0) return std::nullopt;
        const int version = (h1 >> 3) & 3;                              // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
        if (version == 1 || ((h1 >> 1) & 3) != 1) return std::nullopt;  // reserved, or not layer III
        const int bitrate = (version == 3 ? BITRATES_V1 : BITRATES_V2)[h2 >> 4] * 1000;
        const int rateIndex = (h2 >> 2) & 3;
        if (bitrate == 0 || rateIndex == 3) return std::nullopt;
        const uint32_t rate = RATES_V1[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
        if (mp3.sampleRate != 0 && rate != mp3.sampleRate) return std::nullopt;
        mp3.sampleRate = rate;
        samplesPerFrame = version == 3 ? 1152 : 576;
        const size_t length = size_t(samplesPerFrame / 8 * bitrate / rate) + ((h2 >> 1) & 1);
        if (at + length > end) return std::nullopt;
        const bool mono = (h3 >> 6) == 3;
        const size_t sideInfo = version == 3 ? (mono ? 17 : 32) : (mono ? 9 : 17);
        const std::string tag = b.substr(at + 4 + sideInfo, 4);
        if (!(first && (tag == "Xing" || tag == "Info"))) ++audioFrames;
        at += length;
    }
    if (at != end || audioFrames == 0) return std::nullopt;
    mp3.seconds = double(audioFrames) * samplesPerFrame / mp3.sampleRate;
    return mp3;
}

enum class Format { MP3, WAV };

struct SoundCase {
    const char* path;
    Format format;
    double minSeconds;
    double maxSeconds;
};

// Spoken words come one a second, so each must end well before the next; the
// intro says "go" 1 s after "ready" and starts the music 1 s after "go"; the
// win and lose jingles end before the finish jingle 4 s later; the whistle of
// a throw lasts no longer than the bomb's 1 s flight, and the bang is over by
// the time the win jingle starts 1 s after it.
const double WORD_MAX = 0.95;
const SoundCase SOUNDS[] = {
    {"Audio/Num/one.mp3", Format::MP3, 0.2, WORD_MAX},
    {"Audio/Num/two.mp3", Format::MP3, 0.2, WORD_MAX},
    {"Audio/Num/three.mp3", Format::MP3, 0.2, WORD_MAX},
    {"Audio/Num/four.mp3", Format::MP3, 0.2, WORD_MAX},
    {"Audio/Num/five.mp3", Format::MP3, 0.2, WORD_MAX},
    {"Audio/Fruit/apple.mp3", Format::MP3, 0.2, WORD_MAX},
    {"Audio/Fruit/banana.mp3", Format::MP3, 0.2, WORD_MAX},
    {"Audio/Fruit/lemon.mp3", Format::MP3, 0.2, WORD_MAX},
    {"Audio/Fruit/orange.mp3", Format::MP3, 0.2, WORD_MAX},
    {"Audio/Fruit/tomato.mp3", Format::MP3, 0.2, WORD_MAX},
    {"Audio/Begin/ready.mp3", Format::MP3, 0.2, WORD_MAX},
    {"Audio/Begin/go.mp3", Format::MP3, 0.2, WORD_MAX},
    {"Audio/Gate/ask_en.mp3", Format::MP3, 0.5, 5.0},
    {"Audio/Gate/ask_ja.mp3", Format::MP3, 0.5, 5.0},
    {"Audio/Gate/ask_zh-Hans.mp3", Format::MP3, 0.5, 5.0},
    {"Audio/Gate/ask_zh-Hant.mp3", Format::MP3, 0.5, 5.0},
    {"Audio/Btn/click.mp3", Format::MP3, 0.02, 0.3},
    {"Audio/BearCard/bear.wav", Format::WAV, 0.1, 2.0},
    {"Audio/RightWrong/right.mp3", Format::MP3, 0.1, 2.0},
    {"Audio/RightWrong/wrong.mp3", Format::MP3, 0.1, 2.0},
    {"Audio/WinLose/win.mp3", Format::MP3, 0.5, 3.8},
    {"Audio/WinLose/lose.mp3", Format::MP3, 0.5, 3.8},
    {"Audio/Bomb/throw.wav", Format::WAV, 0.1, 1.0},
    {"Audio/Bomb/bomb.mp3", Format::MP3, 0.2, 1.2},
    {"Audio/Background/finish.mp3", Format::MP3, 1.0, 10.0},
    {"Audio/Background/background.mp3", Format::MP3, 30.0, 120.0},
    {"Audio/Background/game.wav", Format::WAV, 30.0, 120.0},
};

void PrintTo(const SoundCase& sound, std::ostream* out) { *out << sound.path; }

class SoundFile : public testing::TestWithParam<SoundCase> {};

TEST_P(SoundFile, HasItsFormatAndFitsItsTiming) {
    const SoundCase& sound = GetParam();
    const std::string bytes = readFile(sound.path);
    ASSERT_FALSE(bytes.empty()) << sound.path << " is missing or empty";
    double seconds = 0;
    if (sound.format == Format::MP3) {
        const auto mp3 = parseMp3(bytes);
        ASSERT_TRUE(mp3) << sound.path << " is not a clean MPEG layer III stream";
        seconds = mp3->seconds;
    } else {
        const auto wav = parseWav(bytes);
        ASSERT_TRUE(wav) << sound.path << " is not a PCM WAVE file";
        seconds = wav->seconds();
    }
    EXPECT_GE(seconds, sound.minSeconds) << sound.path;
    EXPECT_LE(seconds, sound.maxSeconds) << sound.path;
}

INSTANTIATE_TEST_SUITE_P(Audio, SoundFile, testing::ValuesIn(SOUNDS), [](const auto& info) {
    std::string name = info.param.path;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(uint8_t(c)); }, '_');
    return name;
});

// Every language's voices: the words the questions, "ready" and "go" say,
// each shorter than the second a word has, and the how-to-play sentences.
TEST(Voices, EveryLanguageHasEveryWordAndSentence) {
    const char* words[] = {"Num/one",     "Num/two",      "Num/three",    "Fruit/apple", "Fruit/banana",
                           "Fruit/lemon", "Fruit/orange", "Fruit/tomato", "Begin/ready", "Begin/go"};
    const char* sentences[] = {"HowTo/level1", "HowTo/level2", "HowTo/level3", "HowTo/choose", "HowTo/game"};
    for (const std::string folder : {"Audio/", "Audio/zh-Hant/", "Audio/zh-Hans/", "Audio/ja/"}) {
        for (const char* word : words) {
            const std::string path = folder + word + ".mp3";
            const auto mp3 = parseMp3(readFile(path));
            ASSERT_TRUE(mp3) << path;
            EXPECT_GE(mp3->seconds, 0.2) << path;
            EXPECT_LE(mp3->seconds, WORD_MAX) << path;
        }
        for (const char* sentence : sentences) {
            const std::string path = folder + sentence + ".mp3";
            const auto mp3 = parseMp3(readFile(path));
            ASSERT_TRUE(mp3) << path;
            EXPECT_GE(mp3->seconds, 1.0) << path;
            EXPECT_LE(mp3->seconds, 10.0) << path;
        }
    }
}

// The game music loops forever, so across the seam the wave must go on as it
// does everywhere else: each sample is predicted from the two before it, and the
// prediction that straddles the seam may miss by no more than 99 in 100 do
// inside the tune. A file cut anywhere but at its loop point misses by far more.
TEST(GameMusic, LoopsWithoutAJumpAtTheSeam) {
    const auto wav = parseWav(readFile("Audio/Background/game.wav"));
    ASSERT_TRUE(wav);
    ASSERT_EQ(wav->bitsPerSample, 16u);
    const size_t channels = wav->channels;
    const size_t frames = wav->samples.size() / 2 / channels;
    ASSERT_GT(frames, 3u);
    for (size_t c = 0; c < channels; ++c) {
        auto at = [&](size_t frame) { return int(int16_t(le16(wav->samples, 2 * ((frame % frames) * channels + c)))); };
        auto missAt = [&](size_t frame) {  // frame >= 2; wraps round past the end
            return std::abs(at(frame) - (2 * at(frame - 1) - at(frame - 2)));
        };
        std::vector<int> misses;
        for (size_t i = 2; i < frames; ++i) misses.push_back(missAt(i));
        const size_t p99 = misses.size() * 99 / 100;
        std::nth_element(misses.begin(), misses.begin() + p99, misses.end());
        const int seamMiss = std::max(missAt(frames), missAt(frames + 1));
        EXPECT_LE(seamMiss, misses[p99]) << "channel " << c;
    }
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line, '\n');) lines.push_back(line);
    return lines;
}

bool isAscii(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return uint8_t(c) < 0x80; });
}

TEST(LocaleFile, ListsTheFourLanguagesAndEveryRatingText) {
    const std::string text = readFile("data/locale.txt");
    ASSERT_EQ(text.find('\r'), std::string::npos) << "lines must end with a bare line feed";
    const auto lines = linesOf(text);
    const std::vector<std::string> header = {"======", "zh-Hant", "zh-Hans", "ja", "en", ""};
    ASSERT_GE(lines.size(), header.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + header.size()), header);

    for (const std::string key : {"__0008", "__0009", "__0010", "__0011"}) {
        const auto keyLine = std::find(lines.begin(), lines.end(), key);
        ASSERT_NE(keyLine, lines.end()) << key;
        ASSERT_GE(lines.end() - keyLine, 6) << key;
        for (int column = 1; column <= 4; ++column) EXPECT_FALSE(keyLine[column].empty()) << key << " text " << column;
        EXPECT_TRUE(keyLine[5].empty()) << key << " must end with an empty line after its four texts";
        // Columns in list order: three in Chinese or Japanese script, then English.
        for (int column = 1; column <= 3; ++column) EXPECT_FALSE(isAscii(keyLine[column])) << key << " text " << column;
        EXPECT_TRUE(isAscii(keyLine[4])) << key << " English text";
    }
}

TEST(ConfigFile, IsOneLineOfJsonThatLetsTheRatingPromptShow) {
    std::string text = readFile("config.txt");
    if (!text.empty() && text.back() == '\n') text.pop_back();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const auto config = nlohmann::json::parse(text, nullptr, false);
    ASSERT_TRUE(config.is_object());
    ASSERT_TRUE(config.contains("is_rating_popout"));
    EXPECT_EQ(config["is_rating_popout"], true);
}

TEST(ServiceFile, HoldsEverySettingOfTheService) {
    const auto service = nlohmann::json::parse(readFile("service.json"), nullptr, false);
    ASSERT_TRUE(service.is_object());
    for (const char* host : {"service_host", "staging_host", "analytics_host"}) {
        ASSERT_TRUE(service.contains(host) && service[host].is_string()) << host;
        const std::string value = service[host];
        EXPECT_FALSE(value.empty()) << host;
        EXPECT_EQ(value.find("://"), std::string::npos) << host << ": URLs put \"http://\" before the host";
        EXPECT_EQ(value.find('/'), std::string::npos) << host << ": a host, not a path";
    }
    ASSERT_TRUE(service.contains("support_email") && service["support_email"].is_string());
    const std::string email = service["support_email"];
    EXPECT_NE(email.find('@'), std::string::npos);
    ASSERT_TRUE(service.contains("probe_url") && service["probe_url"].is_string());
    EXPECT_EQ(service["probe_url"].get<std::string>().rfind("http", 0), 0u);
    ASSERT_TRUE(service.contains("hash_key") && service["hash_key"].is_string());
    const std::string key = service["hash_key"];
    EXPECT_EQ(key.size(), 19u);
    EXPECT_TRUE(std::all_of(key.begin(), key.end(), [](char c) { return c > 0x20 && c < 0x7f; })) << key;
}

}  // namespace
