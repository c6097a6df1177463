#pragma once

// A run of the real game inside one of the level-3 scenes, entered from
// the title, with the time measured from the moment of entry.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/display/find.h"
#include "game/match/channels.h"
#include "game/scene/game3_scene.h"
#include "level_run.h"

namespace game::testing {

class Level3Run : public LevelRun<Game3Scene> {
public:
    /// The intro's last tick: the left bear's first question is served.
    static constexpr double FIRST_QUESTION_MS = 2100;

    explicit Level3Run(const std::string& sceneName, RunSetup setup = {}) : LevelRun(sceneName, setup) {}

    /// Just past the intro: the first question is live.
    void skipIntro() { until(FIRST_QUESTION_MS + 20); }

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
        const std::string p = engine::picturePath(*o);  // ".../score_7.png"
        const std::size_t from = p.rfind('_') + 1;
        return p.substr(from, p.rfind('.') - from);
    }

    /// The tag of `side`'s true (or a false) answer button of the question
    /// on screen, judged from the question itself.
    std::string answerTag(Side side, bool right) {
        using level3::Category;
        const level3::Question& q = scene().question();
        for (auto [category, thing] :
             {std::pair{Category::Number, "number_btn"}, std::pair{Category::Fruit, "fruit_btn"},
              std::pair{Category::Colour, "colour_btn"}})
            if (level3::isTrue(q, category) == right) return sideTag(side, thing);
        return "";
    }
    bool answer(Side side, bool right) { return tap(answerTag(side, right)); }

    /// No bear of either side, in any pose, is on screen.
    bool noBearShown() const {
        for (const char* thing : {"hug_bear", "pass_bear", "lose_bear", "win_bear"})
            for (Side side : {Side::Left, Side::Right})
                if (isShown(sideTag(side, thing))) return false;
        return true;
    }
};

}  // namespace game::testing
