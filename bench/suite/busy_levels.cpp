/*
 * Sets up the game the benchmarks time and plays it forward to a moment with much going on.
 * makeBusyLevel() gets its app from makeGameApp(), moves it to a level's scene, runs it until
 * there is enough to do and draws once, so pictures are loaded before any timing. The caller then
 * steps it with BusyLevel::frame(), which calls the input set here for level 1. Apps of one
 * process share one documents folder, emptied whenever another is made.
 */
#include "busy_levels.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "engine/net/fake_http_client.h"
#include "game/config.h"
#include "game/scene/game1_scene.h"
#include "game/scenes.h"

namespace bench {

std::filesystem::path gameDocumentsFolder() {
    return std::filesystem::temp_directory_path() / ("fruitbears-bench-" + std::to_string(getpid()));
}

// The order matters: the folder is emptied before the app is built, the settings are built on the
// app, and the scenes are registered with those settings before the first one is shown.
GameApp makeGameApp(bool window, std::unique_ptr<engine::Backend> backend, int frames) {
    engine::RunOptions options;
    options.headless = !window;
    if (frames > 0) options.frames = frames;
    options.seed = 7;
    std::filesystem::remove_all(gameDocumentsFolder());
    options.system.documentsFolder = gameDocumentsFolder().string();
    options.system.deviceId = "bench-device";
    engine::AppParts parts;
    parts.http = std::make_unique<engine::FakeHttpClient>();
    parts.backend = std::move(backend);
    GameApp game{std::make_unique<engine::App>(game::appConfig(), options, std::move(parts)), nullptr};
    game.settings = std::make_unique<game::LiveSettings>(*game.app, game::StartingSettings{});
    game::registerScenes(*game.app, game.settings->settings());
    game->scenes().gotoScene(game::FIRST_SCENE);
    return game;
}

std::unique_ptr<BusyLevel> makeBusyLevel(int level) {
    auto busy = std::make_unique<BusyLevel>();
    const engine::AppConfig config = game::appConfig();
    auto backend = std::make_unique<engine::HeadlessBackend>(config.contentSize, config.resourcesDir);
    // The pointer is taken before the move: the app then owns the backend, so it is valid only as
    // long as busy->app lives.
    busy->backend = backend.get();
    busy->app = makeGameApp(false, std::move(backend));
    engine::App& app = *busy->app;
    if (level != 1) {
        app.scenes().gotoScene(level == 2 ? "Scene.Game2" : "Scene.Game3");
        app.advance(4000);  // past the intro: the question is up
        busy->backend->draw(app.display(),
                            app.overlay());  // pictures are read when first drawn, not in the timed frames
        return busy;
    }
    app.scenes().gotoScene("Scene.Game1");
    auto* scene = static_cast<game::Game1Scene*>(app.scenes().find("Scene.Game1"));
    // Play on until the thief has chosen his fruit and is walking in.
    for (int frame = 0; frame < 60 * 60 && scene->thief().target() < 0; ++frame) app.runFrame();
    // The first two slots with a fruit neither stolen nor withering get fingers 1 and 2. The
    // counter ends at 3 when both are down, so 2 or less means too few fruits were found.
    int finger = 1;
    for (const game::FruitSlot& s : scene->slots()) {
        if (finger > 2) break;
        if (!s.isEmpty() && !s.stolen && !s.withering) app.touch(engine::TouchPhase::Began, finger++, s.position());
    }
    if (finger <= 2 || !scene->thief().isRunning()) return nullptr;
    // Both fingers sweep across the tree.
    busy->input = [&app](int frame) {
        // Positions depend on the frame number alone, so each run sweeps alike. At frame 15, t is
        // 0.25 and the sine about 1: finger 1 is near x 500, finger 2 near x 460, both at y 537.5.
        const double t = frame / 60.0;
        app.touch(engine::TouchPhase::Moved, 1, {300 + 200 * std::sin(t * 6.28), 500 + 150 * t});
        app.touch(engine::TouchPhase::Moved, 2, {660 - 200 * std::sin(t * 6.28), 500 + 150 * t});
    };
    busy->backend->draw(app.display(), app.overlay());
    return busy;
}

}  // namespace bench
