#pragma once

// A run of the real game inside one of the level-3 scenes, entered from
// the title, with the time measured from the moment of entry.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/display/find.h"
#include "game/match/channels.h"
#include "game/scene/game3_scene.h"
#include "game_fixture.h"

namespace game::testing {

class Level3Run : public GameRun {
public:
    /// The intro's last tick: the left bear's first question is served.
    static constexpr double FIRST_QUESTION_MS = 2100;

    explicit Level3Run(const std::string& sceneName, RunSetup setup = {}) : GameRun(setup) {
        start();
        app->scenes().gotoScene(sceneName);
        entered_ = app->clock().now();
    }

    Game3Scene& scene() { return *static_cast<Game3Scene*>(app->scenes().find(app->scenes().current())); }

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
    /// Just past the intro: the first question is live.
    void skipIntro() { until(FIRST_QUESTION_MS + 20); }

    engine::DisplayObjectPtr shown(const std::string& tag) const {
        return engine::findTopmostShown(app->display().stagePtr(), tag);
    }
    bool isShown(const std::string& tag) const { return shown(tag) != nullptr; }
    bool exists(const std::string& tag) const { return !engine::findObjects(app->display().stagePtr(), tag).empty(); }
    std::string picture(const std::string& tag) const {
        const auto all = engine::findObjects(app->display().stagePtr(), tag);
        return all.empty() ? "" : engine::picturePath(*all.back());
    }
    /// What the match clock's two digits show, "20" to "00".
    std::string clockShown() const {
        auto digit = [&](const char* tag) {
            const std::string p = picture(tag);
            return p.empty() ? std::string("?") : p.substr(p.size() - 5, 1);
        };
        return digit("img_tb_time1") + digit("img_tb_time2");
    }
    /// The digit a side's countdown shows, or "" when none is shown.
    std::string countdownShown(Side side) const {
        auto o = shown(side == Side::Left ? "img_lb_time" : "img_rb_time");
        if (!o) return "";
        const std::string p = engine::picturePath(*o);
        return p.substr(p.size() - 5, 1);
    }

    /// A finger down and up on the shown object `tag`; false when none shows.
    bool tap(const std::string& tag) {
        auto o = shown(tag);
        if (!o) return false;
        const engine::Point at = o->contentBounds().centre();
        app->touch(engine::TouchPhase::Began, 0, at);
        app->touch(engine::TouchPhase::Ended, 0, at);
        return true;
    }
    bool backKey() { return app->keys().dispatch({"back", "down"}); }

    /// The tag of `side`'s true (or a false) answer button of the question
    /// on screen, judged from the question itself.
    std::string answerTag(Side side, bool right) {
        using level3::Category;
        const level3::Question& q = scene().question();
        for (auto [category, thing] : {std::pair{Category::Number, "number_btn"}, std::pair{Category::Fruit, "fruit_btn"},
                                       std::pair{Category::Colour, "colour_btn"}})
            if (level3::isTrue(q, category) == right) return sideTag(side, thing);
        return "";
    }
    bool answer(Side side, bool right) { return tap(answerTag(side, right)); }

    int plays(int channel) const {
        const auto calls = app->mixer().callsOn(channel);
        return int(std::count_if(calls.begin(), calls.end(), [](const engine::MixerCall& c) {
            return c.operation == engine::MixerOperation::Play;
        }));
    }
    /// No bear of either side, in any pose, is on screen.
    bool noBearShown() const {
        for (const char* thing : {"hug_bear", "pass_bear", "lose_bear", "win_bear"})
            for (Side side : {Side::Left, Side::Right})
                if (isShown(sideTag(side, thing))) return false;
        return true;
    }
    /// Saves the screen into the test build folder.
    void screenshot(const std::string& name) {
        app->screenshot(std::string(FRUITBEARS_TEST_OUTPUT) + "/" + name);
    }

private:
    double entered_ = 0;
};

}  // namespace game::testing
