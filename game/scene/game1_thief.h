#pragma once

#include <functional>
#include <vector>

#include "engine/app/app.h"
#include "game/match/side.h"
#include "game/match/vocabulary.h"
#include "game/scene/game1_slot.h"

namespace game {

/// The thief bear of level 1: now and then he walks in from one side,
/// jumps for an asked fruit on the tree, catches it as it drops and runs
/// off with it to the other side. One sequence at a time, ten steps of
/// 500 ms.
class Game1Thief {
public:
    static constexpr int STEPS = 10;

    /// What the thief asks of the round.
    struct Hooks {
        std::function<bool()> playing;           ///< false once the round is decided or being replaced
        std::function<void(int slot)> seize;     ///< the chosen fruit leaves physics and touch
        std::function<void(Side basket)> judge;  ///< he arrived or left on that side
        std::function<void(int slot)> respawn;   ///< the carried fruit is gone: regrow its slot
    };

    /// His sprites go on top of `group`; `group`, `slots` and `question`
    /// are the round's and must outlive the thief. Each of his steps takes
    /// `stepMs` (500 in the game's own timing).
    Game1Thief(engine::App& app, engine::Group& group, std::vector<FruitSlot>& slots, const FruitQuestion& question,
               double stepMs, Hooks hooks);
    ~Game1Thief();
    Game1Thief(const Game1Thief&) = delete;
    Game1Thief& operator=(const Game1Thief&) = delete;

    /// The roll: no thief, a thief from the left or one from the right,
    /// each with the same chance. A thief starts his ten steps; a roll
    /// while a sequence is still under way does nothing.
    void roll();
    /// Starts a sequence from `from` at once (the roll's second and third outcome).
    void start(Side from);
    /// Stops a sequence under way for good and takes his sprites away.
    void stop();

    /// True while his step timer runs.
    bool isRunning() const;
    /// The slot (0-based) he chose in this sequence, or -1 when he did not come.
    int target() const { return target_; }
    /// Where the chosen fruit hung when he chose it.
    engine::Point targetAt() const { return targetAt_; }

private:
    void step(int k);
    void chooseTarget();
    void makeSprites();
    engine::SpritePtr makeSprite(const char* sheet, const char* sequence, std::vector<int> frames, double ms, int loops,
                                 double x, const char* tag);
    void removeSprites();

    engine::App& app_;
    engine::TweenSet tweens_{app_.tweens()};  // what this starts goes with it
    std::vector<FruitSlot>& slots_;
    const FruitQuestion& question_;
    double stepMs_;
    Hooks hooks_;
    engine::Group& group_;
    engine::TimerSet timers_;

    Side from_ = Side::Left;
    engine::TimerId stepTimer_;
    int target_ = -1;
    engine::Point targetAt_;
    engine::SpritePtr walk_, grab_, run_;
};

}  // namespace game
