#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/app/app.h"
#include "engine/physics/physics_world.h"
#include "game/match/match_frame.h"
#include "game/match/speech.h"
#include "game/match/vocabulary.h"
#include "game/scene/game1_board.h"
#include "game/scene/game1_slot.h"
#include "game/scene/game1_thief.h"

namespace game {

/// Level 1, fruit picking for two players ("Scene.Game1"): each player
/// drags fruit from the tree into their own basket until it holds exactly
/// the asked fruit; unasked fruit wither and regrow, and a thief bear now
/// and then runs off with an asked one. Three points win.
class Game1Scene : public engine::Scene, private MatchLevel {
public:
    static constexpr double WITHER_MS = 3000;
    static constexpr double THIEF_ROLL_MS = 5600;
    static constexpr double AFTER_POINT_MS = 1500;

    explicit Game1Scene(engine::App& app);
    ~Game1Scene() override;

    /// Builds the screen and the physics world inside the match frame and
    /// starts the intro.
    void enter(const engine::SceneParams& params) override;
    /// Leaves nothing behind: screen, bodies, popups, speech and timers go.
    void exit() override;

    /// The question of the round in play.
    const FruitQuestion& question() const { return question_; }
    /// The round's 25 fruit places, slot 1 first.
    const std::vector<FruitSlot>& slots() const { return slots_; }
    /// The thief, for a look at his sequence.
    Game1Thief& thief() { return thief_; }
    /// The physics world the fruit live in (while the scene is shown).
    engine::PhysicsWorld& world() { return *world_; }
    /// The frame the match runs in.
    const MatchFrame& frame() const { return frame_; }

private:
    struct BearSide {
        engine::ImagePtr bear1, bear2, rightBear, wrongBear, basketMask;
    };

    // The frame's hooks.
    void buildScreen(engine::Group& group) override;
    void startMatch() override;
    void restartPlay() override;
    void freeze() override;
    void unfreeze() override;
    void resetForRestart(MatchPopup popup) override;
    void clearForEnd(Side winner) override;
    CelebrationLayout celebrationLayout(Side winner) const override;
    void leave() override;

    void buildWalls();
    void buildSide(engine::Group& group, Side side);

    // The round.
    void everyFrame();
    void startRound();
    void fillTree();
    void judgeBasket(Side side);
    void rejectIfWrong(int slot, Side basket);
    void endRejection(int slot);
    void scorePoint(Side side);
    void afterPoint(Side side);
    void nextRound();
    void pauseRoundTimers();
    void resumeRoundTimers();

    // The fruit.
    void makeFruit(int slot, int fruit, engine::Point at);
    void respawnSlot(int slot);
    void removeFruit(int slot);
    void removeAllFruit();
    void setTouchable(int slot, bool touchable);
    bool onFruitTouch(int slot, const engine::TouchEvent& event);
    void showHover(int slot, engine::Point at);
    void release(int slot, engine::Point at);
    void witherOne();
    void watchRespawns();
    void seize(int slot);

    BearSide& at(Side side) { return sides_[side == Side::Left ? 0 : 1]; }
    /// The bear at rest, or its hover look while a fruit is over its basket.
    void showBear(Side side, bool overBasket);
    void showBearsAtRest();
    bool playing() const { return !matchOver_ && !roundPending_; }

    engine::App& app_;
    MatchFrame frame_;
    SpokenQuestion speech_;
    engine::TimerSet timers_;
    std::unique_ptr<engine::PhysicsWorld> world_;
    engine::FrameListener roundWatch_;

    FruitQuestion question_;
    std::vector<FruitSlot> slots_;
    Game1Thief thief_;
    engine::TimerId witherTimer_, thiefTimer_;

    std::array<BearSide, 2> sides_;
    std::unique_ptr<Game1Board> board_;
    engine::Group* group_ = nullptr;

    bool roundPending_ = false;
    bool matchOver_ = false;
    bool pointScored_ = false;  // no judging until the next round
    bool frozen_ = false;       // the pause popup is open
    std::array<bool, 2> respawnRequests_{};
};

}  // namespace game
