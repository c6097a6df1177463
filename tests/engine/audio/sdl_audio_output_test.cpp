/*
 * Runs the mixer on the real SDL output, once with SDL's dummy driver and once with a driver name
 * that does not exist. Each test sets the driver before it opens the output, and the log capture
 * shows whether anything was reported.
 */
#include "engine/audio/sdl_audio_output.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// SDL picks its audio driver from this variable; "dummy" needs no device.
class AudioDriverScope {
public:
    // Keeps the old value for the destructor to put back, so one test's driver does not leak into
    // the next.
    explicit AudioDriverScope(const char* driver) {
        if (const char* old = ::getenv("SDL_AUDIODRIVER")) old_ = old;
        ::setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriverScope() {
        if (old_.empty()) {
            ::unsetenv("SDL_AUDIODRIVER");
        } else {
            ::setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
        }
    }

private:
    std::string old_;
};

const std::filesystem::path DATA = std::filesystem::path(__FILE__).parent_path() / "data";

TEST(SdlAudioOutput, DecodesMp3AndFlacAndPlaysThroughSdlMixer) {
    AudioDriverScope driver("dummy");
    log::Capture printed;
    Mixer mixer(openAudioOutput(), DATA);
    mixer.update(0);
    for (const char* file : {"info_id3.mp3", "vbr.mp3", "plain16k.mp3", "tone.flac"}) {
        EXPECT_TRUE(mixer.load(file).isValid()) << file;
    }
    mixer.setVolume(4, 0.25);
    mixer.play(mixer.load("vbr.mp3"), 4, Loop::Forever);
    mixer.pause(4);
    mixer.resume(4);
    mixer.play(mixer.load("info_id3.mp3"), 32);
    // Both tones last about 1.5 s and started at 0, so the one-shot is over by now while the loop
    // goes on.
    mixer.update(1501);
    EXPECT_TRUE(mixer.isPlaying(4));
    EXPECT_FALSE(mixer.isPlaying(32));
    mixer.stop(4);
    // The text after << is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(printed.lines().empty()) << printed.lines().front();
}

TEST(SdlAudioOutput, FallsBackToSilenceWithOneLineWhenNoDeviceOpens) {
    AudioDriverScope driver("no-such-driver");
    log::Capture printed;
    Mixer mixer(openAudioOutput(), DATA);
    ASSERT_EQ(printed.lines().size(), 1u);
    EXPECT_EQ(printed.lines()[0].rfind("AUDIO: no audio device (", 0), 0u) << printed.lines()[0];
    mixer.play(mixer.load("vbr.mp3"), 1);
    EXPECT_TRUE(mixer.isPlaying(1));
    EXPECT_EQ(printed.lines().size(), 1u);
}

}  // namespace
}  // namespace engine
