/*
 * Plays the match in rounds: the scene passes the frame's callbacks on to one visit object, which
 * holds the board, the named fruit and the timers. A round runs from ask() through a delayed
 * spoken word that opens the board to onTap(), which scores and then either ends the match or
 * schedules the next ask(). The buttons read the shared open_ flag through their enabled callback.
 * buildScreen() makes the visit, so it has to run before the callbacks that use it.
 */
#include "tap_fruit/tap_fruit_level.h"

#include <algorithm>
#include <array>

#include "game/config.h"
#include "game/match/match_frame.h"
#include "game/match/spoken_words.h"
#include "game/scene/screen_kit.h"

namespace game::testing {

namespace {

constexpr int FRUIT_SHOWN = 3;
constexpr int POINTS_TO_WIN = 3;
constexpr double SAY_AFTER_MS = 500;
constexpr double NEXT_AFTER_MS = 600;
// The first index is the side, the second the slot: row 0 lies in the left half of the screen and
// row 1 in the right, so FRUIT_X[1][0] is 0.6 * W.
constexpr double FRUIT_X[2][FRUIT_SHOWN] = {{0.2 * W, 0.3 * W, 0.4 * W}, {0.6 * W, 0.7 * W, 0.8 * W}};
constexpr double FRUIT_Y = 0.5 * H;
constexpr int WORD_CHANNEL = 1;

// One visit: the fruit on show, the named one and the timers, dropped whole.
class TapFruitVisit {
public:
    TapFruitVisit(engine::App& app, MatchFrame& frame, engine::Group& group)
        : app_(app), frame_(frame), group_(group), timers_(app.timers()) {}
    // The buttons and timers hold callbacks that capture this, so they have to go before the
    // object does.
    ~TapFruitVisit() { clearBoard(); }

    void ask() {
        clearBoard();
        named_ = app_.random().range(1, FRUIT_KINDS);
        std::array<int, FRUIT_SHOWN> shown{named_, 0, 0};
        // Draws each further fruit again until it differs from those before it: with 5 named,
        // another 5 is rejected and a 2 gives {5, 2, 0}. The loop can end only if FRUIT_KINDS is
        // at least FRUIT_SHOWN.
        for (int i = 1; i < FRUIT_SHOWN; ++i) do
                shown[std::size_t(i)] = app_.random().range(1, FRUIT_KINDS);
            while (std::find(shown.begin(), shown.begin() + i, shown[std::size_t(i)]) != shown.begin() + i);
        for (Side side : {Side::Left, Side::Right}) {
            for (int i = 0; i < FRUIT_SHOWN; ++i) {
                // Both sides get the same fruits, turned by the side index: index 0 shows entries
                // 0, 1, 2 and index 1 shows entries 1, 2, 0.
                const int fruit = shown[std::size_t((i + int(sideIndex(side))) % FRUIT_SHOWN)];
                auto picture =
                    placeImage(app_.display(), &group_, fruitButtonImage(fruit),
                               sideTag(side, "fruit" + std::to_string(i + 1)), FRUIT_X[sideIndex(side)][i], FRUIT_Y);
                frame_.controls().add(picture, {.style = engine::TouchStyle::FirstTouch,
                                                .release = [this, side, fruit] { onTap(side, fruit); },
                                                .enabled = [this] { return open_; }});
                board_.push_back(picture);
            }
        }
        timers_.after(SAY_AFTER_MS, [this] {
            app_.mixer().play(app_.mixer().load(fruitSound(englishWords(), named_)), WORD_CHANNEL);
            open_ = true;
            frame_.setMatchPhase(MatchPhase::Pause);
            frame_.requestControls(ControlsRequest::Enable);
        });
    }
    void freeze() {
        open_ = false;
        app_.mixer().pause(WORD_CHANNEL);
    }
    void unfreeze() {
        open_ = true;
        app_.mixer().resume(WORD_CHANNEL);
    }
    // Cancelling the timers keeps a pending word or next round from firing after the board is
    // gone. With nothing on show the loop does nothing, so repeated calls are fine.
    void clearBoard() {
        open_ = false;
        timers_.cancelAll();
        app_.mixer().stop(WORD_CHANNEL);
        for (auto& p : board_) {
            frame_.controls().remove(p.get());
            p->removeSelf();
        }
        board_.clear();
    }

private:
    void onTap(Side side, int fruit) {
        if (fruit != named_) return;
        // Closed before scoring, so the enabled callbacks of both sides turn false at once. A
        // wrong tap has already returned and leaves the board open.
        open_ = false;
        frame_.setMatchPhase(MatchPhase::None);
        const int points = frame_.score(side) + 1;
        frame_.setScore(side, points);
        if (points >= POINTS_TO_WIN) return frame_.endMatch(side);
        timers_.after(NEXT_AFTER_MS, [this] { ask(); });
    }

    engine::App& app_;
    MatchFrame& frame_;
    engine::Group& group_;
    engine::TimerSet timers_;
    std::vector<engine::ImagePtr> board_;
    int named_ = 1;
    bool open_ = false;
};

class TapFruitScene : public engine::Scene, private MatchLevel {
public:
    TapFruitScene(engine::App& app, const Settings& settings, const Level& level)
        : app_(app), frame_(app, *this, matchSettingsFor(level, settings)) {}
    void enter(const engine::SceneParams&) override { frame_.enter(); }
    void exit() override { frame_.exit(); }

private:
    void buildScreen(engine::Group& group) override {
        placeImage(app_.display(), &group, "Pic/AllUse/level_background.jpg", "img_bg", W / 2, H / 2);
        visit_ = std::make_unique<TapFruitVisit>(app_, frame_, group);
    }
    void startMatch() override { visit_->ask(); }
    void restartPlay() override { visit_->ask(); }
    void freeze() override { visit_->freeze(); }
    void unfreeze() override { visit_->unfreeze(); }
    void resetForRestart(MatchPopup) override { visit_->clearBoard(); }
    void clearForEnd(Side) override { visit_->clearBoard(); }
    CelebrationLayout celebrationLayout(Side winner) const override {
        const engine::Point at{winner == Side::Left ? 0.3 * W : 0.7 * W, 0.7 * H};
        return {at, at, engine::Point{winner == Side::Left ? 0.7 * W : 0.3 * W, 0.7 * H}};
    }
    void leave() override { visit_.reset(); }

    engine::App& app_;
    MatchFrame frame_;
    // Declared after frame_ so that it is destroyed first: its destructor still removes buttons
    // from the frame.
    std::unique_ptr<TapFruitVisit> visit_;
};

}  // namespace

Level tapFruitLevel() {
    return {.number = 4,
            .scene = TAP_FRUIT_SCENE,
            .card = {"img_t_card", [](Artwork) { return fruitButtonImage(1); }, 0.5 * W, 0.85 * H},
            .analyticsEvent = "P_KT_TAPFRUIT",
            .music = cue::GAME_MUSIC,
            .pictureFolder = "Pic/Game3/",
            .make = [](engine::App& app, Settings& settings, const Level& level, std::optional<Side>) {
                return std::make_unique<TapFruitScene>(app, settings, level);
            }};
}

LevelTable levelsWithTapFruit() {
    // A copy of its own, so appending leaves the built-in table unchanged.
    LevelTable levels = builtInLevels();
    levels.push_back(tapFruitLevel());
    return levels;
}

}  // namespace game::testing
