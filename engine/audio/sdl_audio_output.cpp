/*
 * Plays the Mixer's sounds through SDL_mixer, or falls back to silence. openAudioOutput gets the
 * function table, starts SDL's audio, opens the device and sets up the channels, and a step that
 * fails undoes the earlier ones; the output it returns takes over the closing. Channels count from
 * 1 here and from 0 in SDL_mixer, hence each channel - 1.
 */
#include "engine/audio/sdl_audio_output.h"

#include <SDL.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/audio/sdl_mixer_library.h"
#include "engine/audio/silent_audio_output.h"
#include "engine/core/log.h"

namespace engine {

namespace {

class SdlAudioOutput final : public AudioOutput {
public:
    explicit SdlAudioOutput(const SdlMixerLibrary& mix) : mix_(mix) {}
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    ~SdlAudioOutput() override {
        // -1 means every channel. The chunks are freed once nothing plays them and before the
        // device closes.
        mix_.haltChannel(-1);
        for (auto& [id, chunk] : chunks_) mix_.freeChunk(chunk);
        mix_.closeAudio();
        mix_.quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool load(int id, std::string_view bytes) override {
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 makes SDL_mixer close the source, also on failure. The chunk holds decoded
        // samples, so `bytes` need not outlive the call.
        Mix_Chunk* chunk = source ? mix_.loadWavRw(source, 1) : nullptr;
        if (!chunk) return false;
        chunks_[id] = chunk;
        return true;
    }

    void play(int id, int channel, Loop loop) override {
        auto found = chunks_.find(id);
        if (found == chunks_.end()) return;
        // The loop count is the number of repeats after the first playing: 0 plays once, -1
        // repeats without end. The last -1 sets no time limit.
        if (mix_.playChannelTimed(channel - 1, found->second, loop == Loop::Forever ? -1 : 0, -1) < 0) {
            log::notice("AUDIO",
                        std::string("cannot play on channel ") + std::to_string(channel) + ": " + SDL_GetError());
        }
    }

    void setVolume(int channel, double volume) override {
        // SDL_mixer's scale ends at 128, so 0.5 is sent as 64.
        mix_.volume(channel - 1, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }

    void pause(int channel) override { mix_.pause(channel - 1); }
    void resume(int channel) override { mix_.resume(channel - 1); }
    void stop(int channel) override { mix_.haltChannel(channel - 1); }

private:
    const SdlMixerLibrary& mix_;
    std::map<int, Mix_Chunk*> chunks_;
};

std::unique_ptr<AudioOutput> silentBecause(const std::string& reason) {
    log::notice("AUDIO", "no audio device (" + reason + "), playing silently");
    return std::make_unique<SilentAudioOutput>();
}

}  // namespace

std::unique_ptr<AudioOutput> openAudioOutput() {
    const SdlMixerLibrary* mix = sdlMixerLibrary();
    if (!mix) return silentBecause(sdlMixerLibraryError());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silentBecause(SDL_GetError());
    mix->init(MIX_INIT_MP3);
    if (mix->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Copied first, since the closing calls may replace SDL's error text.
        const std::string reason = SDL_GetError();
        mix->quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return silentBecause(reason);
    }
    // SDL_mixer starts with 8 channels; the Mixer's higher ones could not play without this.
    mix->allocateChannels(Mixer::CHANNEL_COUNT);
    return std::make_unique<SdlAudioOutput>(*mix);
}

}  // namespace engine
