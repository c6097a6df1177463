// Level 1 at its busiest: a full tree of 25 fruit, both players dragging a
// fruit each, and the thief on his way. Times 60 frames (one second of play)
// of the real scene on the headless backend.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/app/app.h"
#include "engine/net/fake_http_client.h"
#include "game/config.h"
#include "game/scene/game1_scene.h"
#include "game/scenes.h"

namespace {

struct BusyLevel1 {
    std::unique_ptr<engine::App> app;
    game::Game1Scene* scene = nullptr;

    BusyLevel1() {
        engine::RunOptions options;
        options.headless = true;
        options.seed = 7;
        options.system.documentsFolder = (std::filesystem::temp_directory_path() / "fruitbears-bench").string();
        options.system.deviceId = "bench-device";
        engine::AppParts parts;
        parts.http = std::make_unique<engine::FakeHttpClient>();
        app = std::make_unique<engine::App>(game::appConfig(), options, std::move(parts));
        game::registerScenes(*app);
        app->scenes().gotoScene(game::FIRST_SCENE);
        app->scenes().gotoScene("Scene.Game1");
        scene = static_cast<game::Game1Scene*>(app->scenes().find("Scene.Game1"));
        // Play on until the thief has chosen his fruit and is walking in.
        for (int frame = 0; frame < 60 * 60 && scene->thief().target() < 0; ++frame) app->runFrame();
        // Both players take a fruit from the tree.
        int finger = 1;
        for (const game::FruitSlot& s : scene->slots()) {
            if (finger > 2) break;
            if (s.isEmpty() || s.stolen || s.withering) continue;
            app->touch(engine::TouchPhase::Began, finger++, s.position());
        }
    }
    int held() const {
        int n = 0;
        for (const game::FruitSlot& s : scene->slots()) n += !s.isEmpty() && s.held;
        return n;
    }
    int fruit() const {
        int n = 0;
        for (const game::FruitSlot& s : scene->slots()) n += !s.isEmpty();
        return n;
    }
    bool ready() const { return scene->thief().isRunning() && scene->thief().target() >= 0 && held() == 2; }
};

void BM_Level1BusiestSecond(benchmark::State& state) {
    std::optional<BusyLevel1> busy;
    for (auto _ : state) {
        state.PauseTiming();
        busy.reset();  // the last run's teardown stays out of the timing
        busy.emplace();
        if (!busy->ready()) {
            state.SkipWithError("the thief never came");
            break;
        }
        state.ResumeTiming();
        // 60 frames with both fingers sweeping across the tree.
        for (int frame = 0; frame < 60; ++frame) {
            const double t = frame / 60.0;
            busy->app->touch(engine::TouchPhase::Moved, 1, {300 + 200 * std::sin(t * 6.28), 500 + 150 * t});
            busy->app->touch(engine::TouchPhase::Moved, 2, {660 - 200 * std::sin(t * 6.28), 500 + 150 * t});
            busy->app->runFrame();
        }
        state.counters["fruit"] = busy->fruit();
        state.counters["held"] = busy->held();
        state.counters["thief"] = busy->scene->thief().isRunning();
    }
}
BENCHMARK(BM_Level1BusiestSecond)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
