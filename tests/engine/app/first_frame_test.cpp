// What a window run does before its first frame is shown, on SDL's dummy
// video driver (a real window loop, nothing on screen).
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "net/local_http_server.h"
#include "test_app.h"

namespace engine {
namespace {

bool loaded(const char* soname) { return dlopen(soname, RTLD_NOW | RTLD_NOLOAD) != nullptr; }
bool libcurlLoaded() { return loaded("libcurl.so.4"); }
bool sdlMixerLoaded() { return loaded("libSDL2_mixer-2.0.so.0"); }

[[noreturn]] void failFirstFrame(const char* why) {
    std::fputs(why, stderr);
    std::exit(1);
}

// A window run on SDL's dummy drivers (a real window loop, no screen or speakers).
std::unique_ptr<App> dummyWindowApp() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    RunOptions options;
    options.seed = 1;
    options.system.documentsFolder = testing::freshDocumentsFolder();
    auto app = std::make_unique<App>(testing::testConfig(), options);
    if (!app->canRun()) failFirstFrame("no window on the dummy driver");
    return app;
}

// A request the game makes while it starts (the service's launch count does)
// goes out only after the first frame, and the sound device opens in the
// next step: neither libcurl nor SDL_mixer (nor the libraries they bring) is
// even loaded in the first frame's step.
[[noreturn]] void requestMadeBeforeTheFirstFrame() {
    const std::unique_ptr<App> window = dummyWindowApp();
    App& app = *window;
    std::optional<HttpResponse> answer;
    app.http().get("http://127.0.0.1:" + std::to_string(testing::closedPort()) + "/",
                   [&](const HttpResponse& r) { answer = r; });
    if (libcurlLoaded() || sdlMixerLoaded()) failFirstFrame("libcurl or SDL_mixer was loaded at start");
    app.step();  // the first frame, shown; a browser puts it on screen once the step returns
    if (libcurlLoaded()) failFirstFrame("libcurl was loaded for the first frame");
    if (sdlMixerLoaded()) failFirstFrame("SDL_mixer was loaded in the first frame's step");
    app.step();  // the next one opens the sound device
    if (!sdlMixerLoaded()) failFirstFrame("SDL_mixer was not loaded for the sound device");
    app.http().awaitOutstanding();
    if (!libcurlLoaded()) failFirstFrame("libcurl was not loaded by the request");
    app.runFrame();
    if (!answer || !answer->isError) failFirstFrame("the request to a closed port did not fail");
    std::exit(0);
}

// A script played in a window shows its frames as it plays them, and opens
// the sound device after the first, as a window run does; without the
// window it stays headless.
[[noreturn]] void scriptPlayedInAWindow() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    RunOptions options;
    options.system.documentsFolder = testing::freshDocumentsFolder();
    std::filesystem::create_directories(*options.system.documentsFolder);
    const std::string script = *options.system.documentsFolder + "/walk.script";
    if (std::FILE* file = std::fopen(script.c_str(), "w")) {
        std::fputs("wait 100\nexpect window open\n", file);
        std::fclose(file);
    }
    options.script = script;
    if (!App(testing::testConfig(), options).backend().isHeadless()) failFirstFrame("a script run had a window");
    options.scriptInWindow = true;
    App app(testing::testConfig(), options);
    if (app.backend().isHeadless()) failFirstFrame("a script asked to play in a window had none");
    if (app.run() != 0) failFirstFrame("the script failed");
    if (!sdlMixerLoaded()) failFirstFrame("no frame of the script was shown");
    std::exit(0);
}

TEST(FirstFrameTest, AScriptPlayedInAWindowShowsItsFrames) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(scriptPlayedInAWindow(), ::testing::ExitedWithCode(0), "");
}

// A run that starts muted opens the sound device only once it is unmuted.
[[noreturn]] void soundDeviceOfAMutedStart() {
    const std::unique_ptr<App> window = dummyWindowApp();
    App& app = *window;
    app.mixer().setMuted(true);
    app.step();
    app.step();
    if (sdlMixerLoaded()) failFirstFrame("a muted start opened the sound device");
    app.mixer().setMuted(false);
    app.step();
    if (!sdlMixerLoaded()) failFirstFrame("unmuting did not open the sound device");
    std::exit(0);
}

TEST(FirstFrameTest, AMutedStartOpensTheSoundDeviceOnlyOnceUnmuted) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(soundDeviceOfAMutedStart(), ::testing::ExitedWithCode(0), "");
}

TEST(FirstFrameTest, TheNetworkStartsOnlyAfterTheFirstFrameIsShown) {
    // Run in a fresh process, where no other test has loaded libcurl yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(requestMadeBeforeTheFirstFrame(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
