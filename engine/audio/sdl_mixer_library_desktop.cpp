/*
 * Opens SDL_mixer at run time and fills a table with its functions, which callers get only when
 * every one was found.
 */
#include <string>

#include "engine/audio/sdl_mixer_library.h"
#include "engine/system/shared_library.h"

namespace engine {

namespace {

// The soname of the SDL_mixer the headers are from (Debian's libsdl2-mixer-2.0-0).
constexpr const char* SDL_MIXER_SONAME = "libSDL2_mixer-2.0.so.0";

std::string sdlMixerLoadError;

const SdlMixerLibrary* loadSdlMixer() {
    // Static because the pointer is handed out and the sound output keeps a reference to the
    // table.
    static SdlMixerLibrary library;
    SdlMixerLibrary& l = library;
    SharedLibrary so(SDL_MIXER_SONAME);
    // The chain stops at the first name not found, leaving the rest of the table null.
    const bool complete = so.isOpen() && so.find("Mix_Init", l.init) && so.find("Mix_Quit", l.quit) &&
                          so.find("Mix_OpenAudio", l.openAudio) && so.find("Mix_CloseAudio", l.closeAudio) &&
                          so.find("Mix_AllocateChannels", l.allocateChannels) &&
                          so.find("Mix_LoadWAV_RW", l.loadWavRw) && so.find("Mix_FreeChunk", l.freeChunk) &&
                          so.find("Mix_PlayChannelTimed", l.playChannelTimed) && so.find("Mix_Volume", l.volume) &&
                          so.find("Mix_Pause", l.pause) && so.find("Mix_Resume", l.resume) &&
                          so.find("Mix_HaltChannel", l.haltChannel);
    if (complete) return &library;
    sdlMixerLoadError = so.error();
    return nullptr;
}

}  // namespace

const SdlMixerLibrary* sdlMixerLibrary() {
    // Runs the load once and keeps the outcome, so a failure is remembered as null and not tried
    // again.
    static const SdlMixerLibrary* const library = loadSdlMixer();
    return library;
}

const char* sdlMixerLibraryError() { return sdlMixerLoadError.c_str(); }

}  // namespace engine
