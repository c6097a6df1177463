#pragma once

// A run of the real game inside one of the level-2 scenes, entered from
// the title, with the time measured from the moment of entry.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/display/find.h"
#include "game/match/channels.h"
#include "game/scene/game2_scene.h"
#include "game_fixture.h"

namespace game::testing {

class Level2Run : public GameRun {
public:
    /// The intro's last tick: the first question is posed.
    static constexpr double FIRST_QUESTION_MS = 2100;

    explicit Level2Run(const std::string& sceneName, RunSetup setup = {}) : GameRun(setup) {
        start();
        app->scenes().gotoScene(sceneName);
        entered_ = app->clock().now();
    }

    Game2Scene& scene() { return *static_cast<Game2Scene*>(app->scenes().find(app->scenes().current())); }

    /// Milliseconds since the scene was entered.
    double now() const { return app->clock().now() - entered_; }
    /// Runs the frames up to `ms` after the entry, none past it.
    void until(double ms) {
        while (app->clock().now() + engine::FRAME_MS <= entered_ + ms + 1e-9) app->runFrame();
    }
    void wait(double ms) { until(now() + ms); }
    /// Just past the intro: the first question is live.
    void skipIntro() { until(FIRST_QUESTION_MS + 20); }

    /// The topmost shown object tagged `tag`, or null.
    engine::DisplayObjectPtr shown(const std::string& tag) const {
        return engine::findTopmostShown(app->display().stagePtr(), tag);
    }
    bool isShown(const std::string& tag) const { return shown(tag) != nullptr; }
    bool exists(const std::string& tag) const { return !engine::findObjects(app->display().stagePtr(), tag).empty(); }
    std::string picture(const std::string& tag) const {
        const auto all = engine::findObjects(app->display().stagePtr(), tag);
        return all.empty() ? "" : engine::picturePath(*all.back());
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
    /// The back key going down; returns whether it was consumed.
    bool backKey() { return app->keys().dispatch({"back", "down"}); }

    /// Whether the board on screen shows exactly what the question asks,
    /// counted from the pictures themselves.
    bool boardShowsQuestion() {
        std::map<std::string, int> shownFruit, asked;
        for (const auto& o : engine::findObjects(app->display().stagePtr(), "img_c_fruit"))
            ++shownFruit[engine::picturePath(*o)];
        for (const FruitTerm& t : scene().question().terms) asked[fruitImages()[std::size_t(t.fruit - 1)]] += t.count;
        return shownFruit == asked;
    }
    /// The tag of `side`'s right (or wrong) answer button for the board on screen.
    std::string answerTag(Side side, bool right) {
        const bool yes = boardShowsQuestion() == right;
        return sideTag(side, yes ? "yes_btn" : "no_btn");
    }
    bool answer(Side side, bool right) { return tap(answerTag(side, right)); }
    /// A point for `side`, then on to the next question.
    void scoreFor(Side side) {
        answer(side, true);
        wait(720);
    }

    /// Plays recorded on `channel` so far.
    int plays(int channel) const {
        const auto calls = app->mixer().callsOn(channel);
        return int(std::count_if(calls.begin(), calls.end(), [](const engine::MixerCall& c) {
            return c.operation == engine::MixerOperation::Play;
        }));
    }
    /// The analytics pings sent so far.
    std::vector<std::string> pings() const {
        std::vector<std::string> out;
        for (const auto& url : http->requestedUrls())
            if (url.find("/cgi-bin/zjump.pl") != std::string::npos) out.push_back(url);
        return out;
    }

private:
    double entered_ = 0;
};

}  // namespace game::testing
