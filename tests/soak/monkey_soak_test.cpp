// A monkey plays the real game: taps on whatever is shown, several fingers
// at once anywhere, back keys, alert answers, waits and jumps to any of the
// scenes, the tap-the-fruit level that lives only in the tests among them. Every so often it goes back to the level
// menu, where nothing of an earlier visit may be left: the timers, tweens, frame listeners, key handlers, touches and
// display objects must be those of a first, clean visit.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/display/find.h"
#include "game/config.h"
#include "game/scene/scene_names.h"
#include "soak_run.h"
#include "tap_fruit/tap_fruit_level.h"

namespace game {
namespace {

// The shell's scenes and every scene of every level, the test-only one included.
std::vector<std::string> everyScene(const LevelTable& levels) {
    std::vector<std::string> scenes = {scene::WELCOME, scene::MENU, scene::PERSON, scene::INFO};
    for (const Level& level : levels)
        for (const std::string& name : {level.scene, level.sceneLeft, level.sceneRight})
            if (!name.empty()) scenes.push_back(name);
    return scenes;
}
constexpr int ACTIONS = 2000;
constexpr int ACTIONS_BETWEEN_CHECKS = 25;

// What a visit could leave behind, counted over the whole app.
struct Leftovers {
    std::size_t timers, tweens, frameListeners, keyHandlers, touches, objects;
    bool operator==(const Leftovers&) const = default;
    std::string text() const {
        std::ostringstream out;
        out << timers << " timers, " << tweens << " tweens, " << frameListeners << " frame listeners, " << keyHandlers
            << " key handlers, " << touches << " touches, " << objects << " display objects";
        return out.str();
    }
};

std::size_t countObjects(engine::App& app) {
    std::size_t count = 0;
    const auto add = [&](const engine::DisplayObjectPtr&, int) { ++count; };
    engine::forEachObject(app.display().stagePtr(), add);
    engine::forEachObject(app.overlay().shared_from_this(), add);
    return count;
}

Leftovers leftovers(engine::App& app) {
    return {app.timers().activeCount(), app.tweens().activeCount(),    app.frames().size(),
            app.keys().size(),          app.touches().activeTouches(), countObjects(app)};
}

class Monkey {
public:
    explicit Monkey(std::uint64_t seed)
        : random_(seed),
          run_(seed, "monkey", testing::levelsWithTapFruit()),
          scenes_(everyScene(testing::levelsWithTapFruit())) {}

    engine::App& app() { return *run_.app; }

    /// Leaves whatever is on screen for the level menu and lets one frame pass.
    Leftovers backToTheMenu() {
        while (run_.app->alerts().isOpen()) run_.app->alerts().answer(1);
        engine::SceneParams none;
        run_.app->scenes().gotoScene(scene::MENU, none);
        run_.app->runFrame();
        // The grown-ups' check the monkey opened (and cannot pass) is closed as a grown-up
        // would, once no popup of the screen it left stands above it.
        run_.app->controls().activate("img_c_gate_back");
        return leftovers(*run_.app);
    }

    /// One random thing a child (or a tester) might do.
    void act() {
        switch (pick(0, 9)) {
            case 0:
            case 1:
            case 2: tapSomethingShown(); break;
            case 3: fingers(); break;
            case 4:
                // Back on the title ends the run, which would end the soak too.
                if (run_.app->scenes().current() == scene::WELCOME) break;
                run_.app->key({"back", "down"});
                run_.app->key({"back", "up"});
                break;
            case 5:
                if (run_.app->alerts().isOpen()) run_.app->alerts().answer(pick(1, 3));
                break;
            case 6: {
                engine::SceneParams params;
                params.set("data", pick(1, 4));
                run_.app->scenes().gotoScene(scenes_[std::size_t(pick(0, int(scenes_.size()) - 1))], params);
                break;
            }
            default: run_.app->advance(pick(0, 3000)); break;
        }
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    engine::Point anywhere() { return {double(pick(-50, int(W) + 50)), double(pick(-50, int(H) + 50))}; }

    void tapSomethingShown() {
        std::vector<engine::DisplayObjectPtr> shown;
        const auto collect = [&](const engine::DisplayObjectPtr& o, int) {
            if (!o->value.empty() && o->isShown()) shown.push_back(o);
        };
        engine::forEachObject(run_.app->display().stagePtr(), collect);
        engine::forEachObject(run_.app->overlay().shared_from_this(), collect);
        if (shown.empty()) return;
        const engine::Point at = shown[std::size_t(pick(0, int(shown.size()) - 1))]->contentBounds().centre();
        run_.app->touch(engine::TouchPhase::Began, 0, at);
        run_.app->runFrame();
        run_.app->touch(engine::TouchPhase::Ended, 0, at);
    }

    // Up to four fingers down together, wandering for a few frames, then
    // lifted or cancelled: every finger ends within the action.
    void fingers() {
        const int count = pick(1, 4);
        std::vector<engine::Point> at;
        for (int id = 0; id < count; ++id) {
            at.push_back(anywhere());
            run_.app->touch(engine::TouchPhase::Began, id, at.back());
        }
        for (int frame = pick(0, 20); frame > 0; --frame) {
            run_.app->runFrame();
            for (int id = 0; id < count; ++id) {
                at[std::size_t(id)].x += pick(-40, 40);
                at[std::size_t(id)].y += pick(-40, 40);
                run_.app->touch(engine::TouchPhase::Moved, id, at[std::size_t(id)]);
            }
        }
        for (int id = 0; id < count; ++id)
            run_.app->touch(pick(0, 4) ? engine::TouchPhase::Ended : engine::TouchPhase::Cancelled, id,
                            at[std::size_t(id)]);
    }

    std::mt19937_64 random_;
    testing::SoakRun run_;
    std::vector<std::string> scenes_;
};

class MonkeySoakTest : public ::testing::TestWithParam<int> {};

TEST_P(MonkeySoakTest, EveryReturnToTheMenuFindsItAsOnItsFirstVisit) {
    engine::log::Capture quiet;
    Monkey monkey{std::uint64_t(GetParam())};
    const Leftovers clean = monkey.backToTheMenu();
    std::set<std::string> visited;
    for (int action = 1; action <= ACTIONS; ++action) {
        monkey.act();
        visited.insert(monkey.app().scenes().current());
        ASSERT_FALSE(monkey.app().exitRequested()) << "the game closed itself at action " << action;
        if (action % ACTIONS_BETWEEN_CHECKS != 0) continue;
        const Leftovers now = monkey.backToTheMenu();
        ASSERT_EQ(now, clean) << "after action " << action << " in " << now.text() << ", a first visit has "
                              << clean.text();
    }
    EXPECT_GE(visited.size(), 8u) << "the monkey saw too little of the game";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySoakTest, ::testing::Range(1, 25));

}  // namespace
}  // namespace game
