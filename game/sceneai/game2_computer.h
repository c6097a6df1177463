#pragma once

#include <functional>

#include "engine/app/app.h"
#include "game/match/age_pace.h"

namespace game {

/// The robot of level 2. It never looks at the board to think: it waits a
/// number of one-second ticks that shrinks as the player's score grows,
/// shows a finger hopping between its yes and no buttons meanwhile, and
/// then gives the right answer.
class Game2Computer {
public:
    /// `onPress` runs when the robot commits, with true for yes. The think
    /// ticker goes into `timers`, which must outlive the robot; it ticks and
    /// stops speeding up as `pace` says, and thinks `graceTicks` more ticks
    /// on every question (a switch player's scan).
    Game2Computer(engine::App& app, engine::TimerSet& timers, const AgePace& pace,
                  std::function<void(bool yes)> onPress, int graceTicks = 0);
    Game2Computer(const Game2Computer&) = delete;
    Game2Computer& operator=(const Game2Computer&) = delete;

    /// The tick at which the robot presses: 5 + 2 x terms - the player's score.
    static int thinkTicksFor(int terms, int humanScore) { return 5 + 2 * terms - humanScore; }

    /// Makes the two hidden finger pictures on `group`, beside the robot's
    /// yes and no buttons (their centres' x).
    void build(engine::Group& group, double yesButtonX, double noButtonX);
    /// A question is posed: the finger points at yes, the counter starts
    /// from 0 and the ticker runs (made on the first question of the
    /// visit, resumed on every later one).
    void think(int terms, int humanScore, bool rightIsYes);
    /// Holds the ticker where it stands; resume() carries it on.
    void pause();
    void resume();
    /// The player answered wrong: the robot presses within two ticks.
    void hurry();
    void hideFingers();

    int thinkCounter() const { return thinkCounter_; }
    int thinkTicks() const { return thinkTicks_; }

private:
    void computerThinkTick();

    engine::App& app_;
    engine::TimerSet& timers_;
    AgePace pace_;
    std::function<void(bool)> onPress_;
    engine::TimerId thinkTicker_;
    int thinkCounter_ = 0;
    int thinkTicks_ = 0;
    int graceTicks_ = 0;
    bool rightIsYes_ = true;
    engine::ImagePtr yesFinger_, noFinger_;
};

}  // namespace game
