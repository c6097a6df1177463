#pragma once

// The three levels at a busy moment, on the headless backend: the real
// scenes, a fixed seed, no service.

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/app/app.h"
#include "engine/backend/headless_backend.h"
#include "game/settings/live_settings.h"

namespace bench {

/// The game as its entry makes it: the app and the settings it runs with.
struct GameApp {
    std::unique_ptr<engine::App> app;
    std::unique_ptr<game::LiveSettings> settings;  // dropped before the app
    engine::App* operator->() const { return app.get(); }
    engine::App& operator*() const { return *app; }
};

struct BusyLevel {
    GameApp app;
    engine::HeadlessBackend* backend = nullptr;
    /// The fingers' moves before frame `frame` of the busy second (none in levels 2 and 3).
    std::function<void(int frame)> input = [](int) {};

    /// Runs one frame of play; `draw` also draws it into the software picture.
    void frame(int n, bool draw) {
        input(n);
        app->runFrame();
        if (draw) backend->draw(app->display(), app->overlay());
    }
};

/// Level 1 with a full tree, both players dragging a fruit and the thief
/// walking in; level 2 with its question on the board; level 3 with the bomb
/// ticking. Null when level 1's thief never comes.
std::unique_ptr<BusyLevel> makeBusyLevel(int level);

/// The documents folder of the apps makeGameApp() makes: this process's own.
std::filesystem::path gameDocumentsFolder();

/// An app over the game's scenes, on the title, in a window (`window`) or
/// headless; a window run ends after `frames` passes when that is given.
/// Each starts from an empty documents folder, as on a first launch, so
/// every round plays the same.
GameApp makeGameApp(bool window, std::unique_ptr<engine::Backend> backend = nullptr, int frames = 0);

}  // namespace bench
