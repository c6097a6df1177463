#pragma once

namespace engine {

/// Length of one frame in milliseconds: the headless backend and the tests
/// step the clock by whole frames of this length.
inline constexpr double FRAME_MS = 1000.0 / 60.0;

/// The game's only notion of time: milliseconds since the run started,
/// advanced by the frame loop (or by a test), never read from the wall.
class Clock {
public:
    /// Milliseconds of game time elapsed since the start of the run.
    double now() const { return now_; }
    /// Moves time forward by `ms` (negative amounts are ignored).
    void advance(double ms) {
        if (ms > 0) now_ += ms;
    }
    /// Number of the frame being run (0 before the first); animations use it
    /// to start their own clocks on the frame after they begin.
    long frame() const { return frame_; }
    /// Starts the next frame: `ms` later than the last.
    void beginFrame(double ms) {
        advance(ms);
        ++frame_;
    }

private:
    double now_ = 0;
    long frame_ = 0;
};

}  // namespace engine
