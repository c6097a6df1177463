#pragma once

#include <string_view>

namespace engine {

/// How often a sound plays on its channel.
enum class Loop { Once, Forever };

/// Where the Mixer's sounds go: speakers or nowhere. The Mixer keeps the
/// state of every channel itself and only tells the output what to do.
/// Channels are numbered 1 to 32, as in the Mixer.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Gets sound `id` ready to play from the bytes of its file; false when
    /// the bytes cannot be decoded.
    virtual bool load(int id, std::string_view bytes) = 0;
    /// Starts sound `id` on `channel`, replacing what played there.
    virtual void play(int id, int channel, Loop loop) = 0;
    /// Sets the loudness of `channel`, 0 to 1.
    virtual void setVolume(int channel, double volume) = 0;
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;
    virtual void stop(int channel) = 0;
};

}  // namespace engine
