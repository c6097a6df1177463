// Which screen a desktop window draws on, and the software one's frames.
#include "engine/backend/window_platform_desktop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

TEST(GraphicsDeviceTest, OnlyARenderNodeOrAnNvidiaNodeCounts) {
    struct Case {
        const char* what;
        std::vector<std::string> entries;  // made under the fake device folder
        bool expected;
    };
    const Case cases[] = {
        {"nothing", {}, false},
        {"a display controller alone", {"dri/card0", "dri/by-path/pci-0000:00:02.0-card"}, false},
        {"a render node", {"dri/card0", "dri/renderD128"}, true},
        {"the NVIDIA driver's nodes", {"nvidiactl", "nvidia0"}, true},
        {"look-alikes elsewhere", {"renderD128", "input/nvidia0", "dri/render"}, false},
    };
    const fs::path root = fs::path(FRUITBEARS_TEST_OUTPUT) / "fake_dev";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root);
        fs::create_directories(root);
        for (const std::string& entry : c.entries) {
            fs::create_directories((root / entry).parent_path());
            std::ofstream(root / entry).put('\n');
        }
        EXPECT_EQ(hasGraphicsDevice(root.string()), c.expected);
    }
    EXPECT_FALSE(hasGraphicsDevice((root / "missing").string()));
    fs::remove_all(root);
}

struct DummyWindow : ::testing::Test {
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, 40, 30, SDL_WINDOW_RESIZABLE);
        ASSERT_TRUE(window) << SDL_GetError();
    }
    void TearDown() override {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        unsetenv("SDL_VIDEODRIVER");
    }
    Uint32 pixelAt(int x, int y) const {
        const SDL_Surface* surface = SDL_GetWindowSurface(window);
        return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch +
                                                x * 4);
    }
    SDL_Window* window = nullptr;
};

// A frame shown in part leaves the rest of the last one on screen, and a
// resized window, whose new surface is blank, asks once for a whole frame.
TEST_F(DummyWindow, TheSurfaceScreenKeepsItsPixelsUntilTheWindowIsResized) {
    auto screen = makeSurfaceScreen(window);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->keepsPixels());
    EXPECT_FALSE(screen->followWindow());
    SDL_Renderer* renderer = screen->renderer();
    SDL_SetRenderDrawColor(renderer, 255, 0, 0, 255);
    SDL_RenderClear(renderer);
    screen->show(std::nullopt);
    const Uint32 red = pixelAt(0, 0);
    const SDL_Rect box{30, 20, 10, 10};
    SDL_SetRenderDrawColor(renderer, 0, 0, 255, 255);
    SDL_RenderFillRect(renderer, &box);
    screen->show(std::vector<Bounds>{{30, 20, 45, 35}});  // partly outside the window
    EXPECT_EQ(pixelAt(0, 0), red);
    EXPECT_EQ(pixelAt(29, 19), red);
    EXPECT_NE(pixelAt(35, 25), red);

    SDL_SetWindowSize(window, 60, 50);
    SDL_PumpEvents();
    EXPECT_TRUE(screen->followWindow());
    EXPECT_FALSE(screen->followWindow());
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    EXPECT_EQ(width, 60);
    EXPECT_EQ(height, 50);
}

// A renderer named by the player or packager is made as they asked, never
// the surface screen.
TEST_F(DummyWindow, ARendererNamedInTheEnvironmentIsKept) {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    auto screen = makeWindowScreen(window);
    unsetenv("SDL_RENDER_DRIVER");
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->keepsPixels());
}

}  // namespace
}  // namespace engine::sdl
