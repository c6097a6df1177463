// The baseline of a cold start: the least a hand-written SDL game does before
// its first frame (a window and renderer sized as the game sizes its own),
// printing "first frame shown" once it is; then, as the game does after its
// first frame, it opens the sound device, and ends. With --size it only
// prints that size.

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    // As the game does: a portrait window nine tenths of the screen's height.
    SDL_Rect usable{0, 0, 960, 1280};
    SDL_GetDisplayUsableBounds(0, &usable);
    const double fit = std::min(1.0, 0.9 * usable.h / 1280);
    const int width = int(960 * fit), height = int(1280 * fit);
    if (argc > 1 && std::strcmp(argv[1], "--size") == 0) {
        std::printf("%d %d\n", width, height);
        SDL_Quit();
        return 0;
    }
    SDL_Window* window = SDL_CreateWindow("raw", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::puts("first frame shown");
    std::fflush(stdout);
    const bool audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    if (audio) Mix_CloseAudio();
    SDL_Quit();
    return 0;
}
