// Fruit Bears: the entry. Reads the command line, sets the engine up,
// registers the screens and goes to the title.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "game/config.h"
#include "game/options.h"
#include "game/page_hooks.h"
#include "game/scenes.h"
#include "game/settings/live_settings.h"
#include "lib/demo/widgets_demo.h"

namespace {

// Installed as games/fruitbears, the assets are in ../share/fruitbears/assets.
std::string installedAssets() {
    std::error_code error;
    const auto exe = std::filesystem::canonical("/proc/self/exe", error);
    return error ? "" : (exe.parent_path().parent_path() / "share/fruitbears/assets").string();
}

}  // namespace

int main(int argc, char** argv) {
    const game::CommandLine line = game::parseCommandLine({argv + 1, argv + argc});
    if (line.exitCode) {
        (*line.exitCode == 0 ? std::cout : std::cerr) << line.output;
        return *line.exitCode;
    }
    game::Options options = line.options;
    options.settings.reducedMotion = options.settings.reducedMotion || game::pageAsksForLessMotion();

    engine::App app(game::appConfig(installedAssets()), options.run);
    if (!app.canRun()) return 1;
    // Before the first frame, so a muted start never opens the sound device.
    game::LiveSettings settings(app, options.settings);
    game::registerScenes(app, settings.settings());
    game::offerToPage(app);
    if (options.run.demo) {
        lib::demo::registerWidgetsDemo(app);
        app.scenes().gotoScene(lib::demo::WIDGETS_DEMO_SCENE);
    } else {
        app.scenes().gotoScene(game::FIRST_SCENE);
    }
    return app.run();
}
