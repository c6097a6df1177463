// Fruit Bears: the entry. Reads the options, sets the engine up, registers
// the screens and goes to the title.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "game/config.h"
#include "game/scenes.h"
#include "lib/demo/widgets_demo.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const engine::RunOptions options = engine::parseRunOptions(args);
    for (const std::string& unknown : args) engine::log::notice("OPTIONS", "unknown option '" + unknown + "'");

    // Installed as bin/fruitbears, the assets are in ../share/fruitbears/assets.
    std::error_code error;
    const auto exe = std::filesystem::canonical("/proc/self/exe", error);
    const std::string installed = error ? "" : (exe.parent_path().parent_path() / "share/fruitbears/assets").string();

    engine::App app(game::appConfig(installed), options);
    game::registerScenes(app);
    if (!options.demo) {
        app.scenes().gotoScene(game::FIRST_SCENE);
    } else if (*options.demo == "widgets") {
        lib::demo::registerWidgetsDemo(app);
        app.scenes().gotoScene(lib::demo::WIDGETS_DEMO_SCENE);
    } else {
        engine::log::notice("OPTIONS", "no demo named '" + *options.demo + "'; the demos are: widgets");
        return 2;
    }
    return app.run();
}
