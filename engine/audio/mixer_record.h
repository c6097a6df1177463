#pragma once

#include <string>

#include "engine/audio/audio_output.h"

namespace engine {

/// What a channel is doing: a paused channel still holds its sound.
enum class ChannelState { Stopped, Playing, Paused };

enum class MixerOperation { Load, Play, SetVolume, Pause, Resume, Stop };

/// One call made to the Mixer, as the game made it.
struct MixerCall {
    MixerOperation operation = MixerOperation::Load;
    int channel = 0;         ///< 0 for load
    std::string path;        ///< load and play; empty when play got no sound
    Loop loop = Loop::Once;  ///< play
    double volume = 0;       ///< setVolume, as clamped to 0..1

    /// Readable form: "load Audio/a.mp3", "play 7 Audio/a.mp3 forever",
    /// "volume 7 0.5", "pause 7", "resume 7", "stop 7".
    std::string text() const;
};

/// The state of one channel at the moment it is asked for.
struct ChannelReport {
    int channel = 0;
    ChannelState state = ChannelState::Stopped;
    double volume = 1;
    std::string path;  ///< the sound last played there, also once stopped
    Loop loop = Loop::Once;

    /// Readable form: "channel 7 playing Audio/a.mp3 forever volume 0.5".
    std::string text() const;
};

/// "stopped", "playing" or "paused".
std::string stateName(ChannelState state);

}  // namespace engine
