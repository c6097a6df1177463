#include "engine/audio/sdl_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/audio/silent_audio_output.h"
#include "engine/core/log.h"

namespace engine {

namespace {

class SdlAudioOutput final : public AudioOutput {
public:
    SdlAudioOutput() = default;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    ~SdlAudioOutput() override {
        Mix_HaltChannel(-1);
        for (auto& [id, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool load(int id, std::string_view bytes) override {
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
        if (!chunk) return false;
        chunks_[id] = chunk;
        return true;
    }

    void play(int id, int channel, Loop loop) override {
        auto found = chunks_.find(id);
        if (found == chunks_.end()) return;
        if (Mix_PlayChannel(channel - 1, found->second, loop == Loop::Forever ? -1 : 0) < 0) {
            log::notice("AUDIO",
                        std::string("cannot play on channel ") + std::to_string(channel) + ": " + Mix_GetError());
        }
    }

    void setVolume(int channel, double volume) override {
        Mix_Volume(channel - 1, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }

    void pause(int channel) override { Mix_Pause(channel - 1); }
    void resume(int channel) override { Mix_Resume(channel - 1); }
    void stop(int channel) override { Mix_HaltChannel(channel - 1); }

private:
    std::map<int, Mix_Chunk*> chunks_;
};

std::unique_ptr<AudioOutput> silentBecause(const std::string& reason) {
    log::notice("AUDIO", "no audio device (" + reason + "), playing silently");
    return std::make_unique<SilentAudioOutput>();
}

}  // namespace

std::unique_ptr<AudioOutput> openAudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silentBecause(SDL_GetError());
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        const std::string reason = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return silentBecause(reason);
    }
    Mix_AllocateChannels(Mixer::CHANNEL_COUNT);
    return std::make_unique<SdlAudioOutput>();
}

}  // namespace engine
