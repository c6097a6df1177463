#pragma once

#include <SDL_mixer.h>

namespace engine {

/// The SDL_mixer functions the sound output uses. On the desktop they are
/// looked up when the sound device opens, after the first frame, instead of
/// linked: SDL_mixer brings its decoders and theirs (some forty libraries),
/// which the first frame does not need. In the browser they are linked.
struct SdlMixerLibrary {
    decltype(&Mix_Init) init;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_LoadWAV_RW) loadWavRw;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayChannelTimed) playChannelTimed;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_Pause) pause;
    decltype(&Mix_Resume) resume;
    decltype(&Mix_HaltChannel) haltChannel;
};

/// The library, loaded on the first call; null when it cannot be loaded,
/// and then sdlMixerLibraryError() says why.
const SdlMixerLibrary* sdlMixerLibrary();
const char* sdlMixerLibraryError();

}  // namespace engine
