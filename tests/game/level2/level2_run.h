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
#include "level_run.h"

namespace game::testing {

class Level2Run : public LevelRun<Game2Scene> {
public:
    /// The intro's last tick: the first question is posed.
    static constexpr double FIRST_QUESTION_MS = 2100;

    explicit Level2Run(const std::string& sceneName, RunSetup setup = {}) : LevelRun(sceneName, setup) {}

    /// Just past the intro: the first question is live.
    void skipIntro() { until(FIRST_QUESTION_MS + 20); }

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

    /// The analytics pings sent so far.
    std::vector<std::string> pings() const {
        std::vector<std::string> out;
        for (const auto& url : http->requestedUrls())
            if (url.find("/cgi-bin/zjump.pl") != std::string::npos) out.push_back(url);
        return out;
    }
};

}  // namespace game::testing
