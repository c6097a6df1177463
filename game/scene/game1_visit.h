#pragma once

#include <array>
#include <vector>

#include "engine/app/app.h"
#include "engine/physics/physics_world.h"
#include "game/match/age_pace.h"
#include "game/match/match_frame.h"
#include "game/match/speech.h"
#include "game/match/vocabulary.h"
#include "game/scene/game1_board.h"
#include "game/scene/game1_slot.h"
#include "game/scene/game1_thief.h"

namespace game {

/// One visit of level 1: the physics world, the screen, the fruit, the
/// thief, the spoken question and the level's timers all live here and go
/// together when the scene is left.
class Game1Visit {
public:
    static constexpr double WITHER_MS = 3000;
    /// Between the thief's rolls; longer by one whole scan of the fruit and
    /// the baskets while one switch plays.
    static constexpr double THIEF_ROLL_MS = 5600;
    static constexpr double AFTER_POINT_MS = 1500;
    /// A tapped fruit's flight into the tapped basket.
    static constexpr double FLIGHT_MS = 350;

    /// Builds the world's walls and the level's screen on `group`, which outlives the visit.
    Game1Visit(engine::App& app, MatchFrame& frame, engine::Group& group, const AgePace& pace);
    Game1Visit(const Game1Visit&) = delete;
    Game1Visit& operator=(const Game1Visit&) = delete;

    // The frame's moments (see MatchLevel).
    void startMatch();
    void restartPlay();
    void freeze();
    void unfreeze();
    void resetForRestart();
    void clearForEnd(Side winner);
    CelebrationLayout celebrationLayout(Side winner) const;

    const FruitQuestion& question() const { return question_; }
    const std::vector<FruitSlot>& slots() const { return slots_; }
    Game1Thief& thief() { return thief_; }
    engine::PhysicsWorld& world() { return world_; }

private:
    struct BearSide {
        engine::ImagePtr bear1, bear2, rightBear, wrongBear, basketMask;
    };
    /// The background and the tree, beneath everything else.
    struct Backdrop {
        Backdrop(engine::Display& display, engine::Group& group);
    };

    void buildWalls();
    void buildSide(Side side);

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

    // Tap and tap: a fruit picked by a tap (or a key) flies to the basket tapped next.
    void addBasketControl(Side side);
    void pick(int slot);
    void unpick();
    void keepPickedInReach();
    void sendPicked(Side basket);
    engine::Point landingIn(Side basket) const;

    BearSide& at(Side side) { return sides_[sideIndex(side)]; }
    /// The bear at rest, or its hover look while a fruit is over its basket.
    void showBear(Side side, bool overBasket);
    void showBearsAtRest();
    bool playing() const { return !match_.over && !match_.roundPending; }

    engine::App& app_;
    engine::TweenSet tweens_{app_.tweens()};  // what this starts goes with it
    MatchFrame& frame_;
    engine::Group& group_;
    engine::PhysicsWorld world_;
    engine::TimerSet timers_;
    SpokenQuestion speech_;
    Backdrop backdrop_;
    Game1Board board_;
    std::array<BearSide, 2> sides_;
    std::array<engine::ImagePtr, 2> baskets_;
    engine::CirclePtr glow_;  // behind the picked fruit
    std::optional<int> picked_;

    FruitQuestion question_;
    std::vector<FruitSlot> slots_;
    Game1Thief thief_;  // after the slots and the question it looks at
    double thiefRollMs_;
    engine::TimerId witherTimer_, thiefTimer_;

    /// What the match in play knows; a restart starts a fresh one.
    struct MatchState {
        bool roundPending = false;              ///< a round starts on the next frame
        bool over = false;                      ///< a player has reached 3 points
        bool pointScored = false;               ///< no judging until the next round
        bool frozen = false;                    ///< the pause popup is open
        std::array<bool, 2> respawnRequests{};  ///< by basket: a rejected fruit has shrunk away
    };
    MatchState match_;
    engine::FrameListener roundWatch_;  // last: it goes first
};

}  // namespace game
