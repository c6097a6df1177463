#pragma once

#include <functional>

#include "engine/app/app.h"
#include "game/match/age_pace.h"
#include "game/match/side.h"

namespace game {

/// The robot of level 3. It thinks a random number of one-second ticks,
/// showing a finger that sweeps up and down beside its buttons, then
/// glides the finger onto the true button and presses it. It never
/// presses when the match clock is about to run out.
class Game3Computer {
public:
    /// What the robot asks of its scene.
    struct Hooks {
        /// The commitment: from here the pause must not open.
        std::function<void()> commit;
        /// Whether there is still time to press (the match clock shows more than 1).
        std::function<bool()> mayPress;
        /// The y of the true button now on screen.
        std::function<double()> trueButtonY;
        /// The finger has reached the true button.
        std::function<void()> press;
    };

    /// The robot plays `side`; its think ticker goes into `timers`, which
    /// must outlive it, and ticks as `pace` says. Nothing shows until build().
    /// `graceTicks` more ticks of thinking on every turn (a switch player's scan).
    Game3Computer(engine::App& app, engine::TimerSet& timers, Side side, const AgePace& pace, Hooks hooks,
                  int graceTicks = 0);
    Game3Computer(const Game3Computer&) = delete;
    Game3Computer& operator=(const Game3Computer&) = delete;

    /// Makes the hidden finger on `group` at its home beside the robot's column.
    void build(engine::Group& group);
    /// Makes the think ticker, held: the first thinking resumes it with a
    /// full second to go. Only the first call does anything.
    void makeTicker();
    /// Thinking begins: finger at home, N drawn from 1 to `maxTicks`, the
    /// count from 0 and the ticker resumed where it was paused.
    void startThinking(int maxTicks);
    /// Thinking ends (a throw, the match's end, a restart): the finger is
    /// hidden, its glides stop, the count is 0 and the ticker is held.
    void stopThinking();
    /// The pause popup holds the ticker; continue lets it go on. The
    /// finger's glide is left alone.
    void pause();
    void resume();
    /// Keeps the finger above whatever was just drawn at the robot's column.
    void fingerToFront();
    void hideFinger();

    Side side() const { return side_; }
    bool isThinking() const { return thinking_; }
    int tickCount() const { return tickCount_; }
    int thinkTicks() const { return thinkTicks_; }

private:
    void computerThinkTick();
    void glideTo(double y, double ms, std::function<void()> then);

    engine::App& app_;
    engine::TweenSet tweens_{app_.tweens()};  // what this starts goes with it
    engine::TimerSet& timers_;
    Side side_;
    AgePace pace_;
    Hooks hooks_;
    engine::TimerId thinkTicker_;
    engine::ImagePtr finger_;
    bool thinking_ = false;
    int tickCount_ = 0;
    int thinkTicks_ = 0;
    int graceTicks_ = 0;
};

}  // namespace game
