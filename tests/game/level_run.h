#pragma once

// A run of the real game inside one game scene, entered from the title,
// with the time measured from the moment of entry: what the level tests
// share. Each level's own run adds what its screen needs.

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/display/find.h"
#include "game_fixture.h"

namespace game::testing {

template <class SceneType>
class LevelRun : public GameRun {
public:
    LevelRun(const std::string& sceneName, const RunSetup& setup) : GameRun(setup) {
        start();
        app->scenes().gotoScene(sceneName);
        entered_ = app->clock().now();
    }

    /// The level's scene while it is the current one; a test that asks for
    /// it on another screen fails with the name of the scene it is on.
    SceneType& scene() {
        const std::string current = app->scenes().current();
        auto* typed = dynamic_cast<SceneType*>(app->scenes().find(current));
        if (!typed) throw std::logic_error("the current scene '" + current + "' is not the level's");
        return *typed;
    }

    /// Milliseconds since the scene was entered.
    double now() const { return app->clock().now() - entered_; }
    /// Runs the frames up to `ms` after the entry, none past it.
    void until(double ms) {
        while (app->clock().now() + engine::FRAME_MS <= entered_ + ms + 1e-9) app->runFrame();
    }
    void wait(double ms) { until(now() + ms); }
    /// Runs frame by frame until `done` holds (at most `limitMs`); false if it never did.
    template <class Done>
    bool waitFor(Done done, double limitMs = 60000) {
        const double end = now() + limitMs;
        while (!done()) {
            if (now() > end) return false;
            app->runFrame();
        }
        return true;
    }

    /// The topmost shown object tagged `tag`, or null.
    engine::DisplayObjectPtr shown(const std::string& tag) const {
        return engine::findTopmostShown(app->display().stagePtr(), tag);
    }
    bool isShown(const std::string& tag) const { return shown(tag) != nullptr; }
    bool exists(const std::string& tag) const { return !engine::findObjects(app->display().stagePtr(), tag).empty(); }
    /// The picture of the topmost object tagged `tag`, shown or not.
    std::string picture(const std::string& tag) const {
        const auto all = engine::findObjects(app->display().stagePtr(), tag);
        return all.empty() ? "" : engine::picturePath(*all.back());
    }

    /// A finger down and up on the shown object `tag`; false when none shows.
    bool tap(const std::string& tag) {
        auto o = shown(tag);
        if (!o) return false;
        const engine::Point at = o->contentBounds().centre();
        app->touch(engine::TouchPhase::Began, tapFinger_, at);
        app->touch(engine::TouchPhase::Ended, tapFinger_, at);
        return true;
    }
    /// The back key going down; returns whether it was consumed.
    bool backKey() { return app->keys().dispatch({"back", "down"}); }

    /// Plays recorded on `channel` so far.
    int plays(int channel) const {
        const auto calls = app->mixer().callsOn(channel);
        return int(std::count_if(calls.begin(), calls.end(), [](const engine::MixerCall& c) {
            return c.operation == engine::MixerOperation::Play;
        }));
    }
    /// Saves the screen into the test build folder.
    void screenshot(const std::string& name) { app->screenshot(std::string(FRUITBEARS_TEST_OUTPUT) + "/" + name); }

protected:
    /// The finger id taps use (one the level's own finger helpers leave free).
    int tapFinger_ = 0;

private:
    double entered_ = 0;
};

}  // namespace game::testing
