#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/app/app.h"
#include "game/match/side.h"

namespace game {

/// Level 3's clocks: the 20-second match clock, shown by two digits under
/// the bomb-time picture, and the countdown of the bear holding the bomb
/// (7 seconds, or as the age band's pace says), shown on the bomb. At most one countdown runs.
class Game3Clocks {
public:
    static constexpr int MATCH_SECONDS = 20;
    static constexpr double TICK_MS = 1000;
    /// When the match clock turns to this, the bomb-time picture glides down onto the digits.
    static constexpr int GLIDE_AT = 11;

    /// What the clocks tell the level.
    struct Hooks {
        std::function<void()> matchClockOut;            ///< the match clock reached 0
        std::function<void(Side holder)> countdownOut;  ///< that bear's countdown reached 0
    };

    /// Builds the clocks on `group` as a match starts them (see reset());
    /// a bear's countdown lasts `bearSeconds` (1 to 10); they tick every
    /// `tickMs` (longer for a switch player).
    Game3Clocks(engine::App& app, engine::Group& group, int bearSeconds, Hooks hooks, double tickMs = TICK_MS);
    Game3Clocks(const Game3Clocks&) = delete;
    Game3Clocks& operator=(const Game3Clocks&) = delete;

    /// The match start: both clocks stopped, "20" under the bomb-time picture
    /// at rest, both countdown digits a hidden "7".
    void reset();
    /// Starts the match clock's 20 ticks.
    void startMatchClock();
    void pauseMatchClock();
    void resumeMatchClock();
    /// `side`'s countdown starts again from 7, its digit growing in.
    void startCountdown(Side side);
    /// Holds the running countdown; its digit stays shown.
    void pauseCountdown();
    void resumeCountdown();
    /// Stops the running countdown for good and removes its digit.
    void cancelCountdown();
    /// The match is over: both clocks stop, their digits go.
    void stop();

    int matchClock() const { return matchClock_; }
    int countdown(Side side) const { return countdowns_[sideIndex(side)]; }

private:
    void matchClockTick();
    void countdownTick(Side side);
    void showMatchClock();
    void showCountdownDigit(Side side, int value, bool shown);
    void removeCountdownDigit(Side side);

    engine::App& app_;
    engine::TweenSet tweens_{app_.tweens()};  // what this starts goes with it
    engine::Group& group_;
    int bearSeconds_;
    Hooks hooks_;
    double tickMs_;
    engine::TimerSet timers_;
    engine::TimerId matchTimer_, countdownTimer_;
    std::optional<Side> countdownSide_;
    int matchClock_ = MATCH_SECONDS;
    std::array<int, 2> countdowns_{bearSeconds_, bearSeconds_};
    engine::ImagePtr bombTime_, tens_, ones_;
    std::array<engine::ImagePtr, 2> countdownDigits_;
};

}  // namespace game
