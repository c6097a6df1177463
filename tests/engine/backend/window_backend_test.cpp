// The window backend on SDL's dummy video driver: a real window and
// real SDL events, with nothing on screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backend/backend.h"
#include "engine/backend/sdl_textures.h"
#include "test_app.h"

namespace engine {
namespace {

struct Heard : BackendEvents {
    Backend* backend = nullptr;  // switched on the fullscreen key, as the app does
    std::vector<std::string> keys;
    bool quit = false;
    void onFullscreenKey() override { backend->toggleFullscreen(); }
    void onTouch(TouchPhase, int, Point) override {}
    void onKey(const KeyEvent& e) override { keys.push_back(e.keyName + ":" + e.phase); }
    void onQuit() override { quit = true; }
    void onSuspend(bool) override {}
};

void pushKey(SDL_Keycode key, Uint16 mod) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
}

struct WindowBackendTest : ::testing::Test {
    // Named, so the backend takes it (it refuses drivers SDL falls back to by itself).
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }
};

TEST_F(WindowBackendTest, TheWindowTakesItsClassFromTheOptions) {
    WindowOptions options{"test", {960, 1280}};
    options.windowClass = "org.example.Test";
    ASSERT_TRUE(makeWindowBackend(options, FRUITBEARS_TEST_DATA));
    for (const char* hint : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
        EXPECT_STREQ(SDL_getenv(hint), "org.example.Test") << hint;
        unsetenv(hint);
    }
}

TEST_F(WindowBackendTest, F11AndAltEnterSwitchFullscreenAndNeverReachTheGame) {
    auto backend = makeWindowBackend({"test", {960, 1280}}, FRUITBEARS_TEST_DATA);
    ASSERT_TRUE(backend);
    Heard heard;
    heard.backend = backend.get();
    const double windowed = backend->pixelsPerUnit();
    SDL_Rect screen{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0);
    const double full = std::min(screen.w / 960.0, screen.h / 1280.0);
    ASSERT_NE(windowed, full);

    pushKey(SDLK_F11, KMOD_NONE);
    backend->pollEvents(heard);
    EXPECT_DOUBLE_EQ(backend->pixelsPerUnit(), full);
    EXPECT_TRUE(backend->isFullscreen());
    pushKey(SDLK_RETURN, KMOD_LALT);
    backend->pollEvents(heard);
    EXPECT_DOUBLE_EQ(backend->pixelsPerUnit(), windowed);
    pushKey(SDLK_RETURN, KMOD_NONE);  // Enter alone is the game's
    backend->pollEvents(heard);
    EXPECT_EQ(heard.keys, (std::vector<std::string>{"enter:down", "enter:up"}));
}

TEST_F(WindowBackendTest, ClosingTheWindowOfAKioskRunAsksTheLinkGateFirst) {
    RunOptions options;
    options.kiosk = true;
    options.seed = 1;
    options.system.documentsFolder = testing::freshDocumentsFolder();
    App app(testing::testConfig(), options);
    ASSERT_TRUE(app.canRun());
    app.mixer().setMuted(true);  // no sound device for this
    app.requestExit();           // what the back key on the title asks
    EXPECT_FALSE(app.exitRequested());
    std::function<void()> letThrough;
    app.system().setLinkGate([&](const std::string&, std::function<void()> open) { letThrough = std::move(open); });
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    app.step();
    EXPECT_FALSE(app.exitRequested());
    ASSERT_TRUE(letThrough);
    letThrough();
    EXPECT_TRUE(app.exitRequested());
}

// A new screen's pictures are made only once the last screen has let go of
// its own: two screens' pictures are never alive at once.
TEST_F(WindowBackendTest, TheLastScreensPicturesGoBeforeTheNextOnesAreMade) {
    auto backend = makeWindowBackend({"test", {960, 1280}}, FRUITBEARS_TEST_DATA);
    ASSERT_TRUE(backend);
    auto& textures = dynamic_cast<SdlTextures&>(backend->textures());
    auto overlay = Group::create();
    {
        Display first(textures, {960, 1280});
        first.newImage(nullptr, "pic/red.png");
        backend->present(first, *overlay);
    }
    Display second(textures, {960, 1280});
    second.newImage(nullptr, "pic/halves.png");
    backend->present(second, *overlay);
    EXPECT_EQ(textures.texturesCreated(), 2);
    EXPECT_EQ(textures.peakBytes(), 40u * 20 * 4);
}

}  // namespace
}  // namespace engine
