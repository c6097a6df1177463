/*
 * Fills the same function table from the linked SDL_mixer, so the sound output calls it the same
 * way in the browser.
 */
#include "engine/audio/sdl_mixer_library.h"

namespace engine {

const SdlMixerLibrary* sdlMixerLibrary() {
    static const SdlMixerLibrary library{
        .init = Mix_Init,
        .quit = Mix_Quit,
        .openAudio = Mix_OpenAudio,
        .closeAudio = Mix_CloseAudio,
        .allocateChannels = Mix_AllocateChannels,
        .loadWavRw = Mix_LoadWAV_RW,
        .freeChunk = Mix_FreeChunk,
        .playChannelTimed = Mix_PlayChannelTimed,
        .volume = Mix_Volume,
        .pause = Mix_Pause,
        .resume = Mix_Resume,
        .haltChannel = Mix_HaltChannel,
    };
    return &library;
}

// The table is always there, so there is no failure to describe.
const char* sdlMixerLibraryError() { return ""; }

}  // namespace engine
