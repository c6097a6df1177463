#pragma once

#include <memory>

#include "engine/audio/audio_output.h"

namespace engine {

/// Opens the default audio device through SDL_mixer (32 channels, each sound
/// decoded once into memory). When no device can be opened it prints one line
/// and returns a SilentAudioOutput instead, so the game still runs.
std::unique_ptr<AudioOutput> openAudioOutput();

}  // namespace engine
