#pragma once

#include "engine/audio/audio_output.h"

namespace engine {

/// An output that opens no device and makes no sound, for headless runs and
/// tests. The Mixer still knows every sound's length, so channels end on time.
class SilentAudioOutput final : public AudioOutput {
public:
    /// Accepts any bytes: the Mixer has already checked the file's format.
    bool load(int, std::string_view) override { return true; }
    void play(int, int, Loop) override {}
    void setVolume(int, double) override {}
    void pause(int) override {}
    void resume(int) override {}
    void stop(int) override {}
};

}  // namespace engine
