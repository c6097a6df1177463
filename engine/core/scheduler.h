#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/handle_set.h"

namespace engine {

/// Names one timer. A handle to a timer that has finished or was cancelled
/// is simply no longer active; handles are never reused. An empty handle,
/// or one another scheduler gave out, is stale (see reportStaleHandle).
struct TimerId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const TimerId&) const = default;
};

/// Called with the 1-based number of this firing.
using TimerCallback = std::function<void(int count)>;

/// Repeat count meaning "until cancelled".
inline constexpr int FOREVER = 0;

/// Timers on the virtual clock. A repeating timer keeps its own rhythm: the
/// next firing is due one interval after the previous due time, not after the
/// frame that delivered it, so it never drifts with the frame rate.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    /// Fires `fn` once, `ms` from now.
    TimerId after(double ms, std::function<void()> fn);
    /// Fires `fn` every `ms`, `times` times in all (FOREVER: until cancelled).
    TimerId repeat(double ms, int times, TimerCallback fn);

    /// Stops the timer for good; it never fires again, even when it was due
    /// in the frame being delivered. Unknown or finished handles are ignored.
    void cancel(TimerId id);
    /// Holds the timer and returns the rest of its current interval (ms), or
    /// nothing when the timer is not active (a stale handle is reported).
    std::optional<double> pause(TimerId id);
    /// Lets a paused timer go on: it first waits out the rest it kept. A
    /// timer that is over is left alone; a stale handle is reported.
    void resume(TimerId id);

    /// True while the timer can still fire (paused timers included).
    bool isActive(TimerId id) const;
    /// Number of active timers (paused included).
    std::size_t activeCount() const { return timers_.size(); }

    /// Fires every timer due at or before the clock's time, earliest first,
    /// each firing seeing the clock as it is. Timers started from inside a
    /// callback are due an interval from now, so they never fire in the same
    /// call unless their interval is zero.
    void runDue();

private:
    struct Timer {
        double interval;
        double due;
        int times;
        int fired = 0;
        bool paused = false;
        double remaining = 0;
        TimerCallback fn;
    };

    TimerId start(double ms, int times, TimerCallback fn);
    // Finished and cancelled timers are over, not stale: their owner cannot
    // always know the moment one ran out, so pausing one stays quiet.
    bool gaveOut(TimerId id) const { return id.value != 0 && id.value < nextId_; }

    const Clock& clock_;
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, Timer> timers_;
};

/// The timers one owner started, so they can all be cancelled together
/// (a scene cancels its set when it is left). Cancels everything it still
/// holds when destroyed.
class TimerSet : public HandleSet<Scheduler, TimerId> {
public:
    explicit TimerSet(Scheduler& scheduler) : HandleSet(scheduler) {}

    TimerId after(double ms, std::function<void()> fn) { return remember(source().after(ms, std::move(fn))); }
    TimerId repeat(double ms, int times, TimerCallback fn) {
        return remember(source().repeat(ms, times, std::move(fn)));
    }
    Scheduler& scheduler() { return source(); }
};

}  // namespace engine
