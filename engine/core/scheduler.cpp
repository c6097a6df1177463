#include "engine/core/scheduler.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "engine/core/stale_handle.h"

namespace engine {

namespace {
// Frames of 1000/60 ms add up to a hair under round numbers; a timer due
// within this much of now is due now, not a frame late.
constexpr double DUE_SLACK_MS = 1e-6;
}  // namespace

TimerId Scheduler::after(double ms, std::function<void()> fn) {
    return start(ms, 1, [fn = std::move(fn)](int) { fn(); });
}

TimerId Scheduler::repeat(double ms, int times, TimerCallback fn) {
    assert(times >= 0);
    return start(ms, times, std::move(fn));
}

TimerId Scheduler::start(double ms, int times, TimerCallback fn) {
    ms = std::max(ms, 0.0);
    TimerId id{nextId_++};
    timers_.emplace(id.value, Timer{ms, clock_.now() + ms, times, 0, false, 0, std::move(fn)});
    return id;
}

void Scheduler::cancel(TimerId id) { timers_.erase(id.value); }

std::optional<double> Scheduler::pause(TimerId id) {
    auto it = timers_.find(id.value);
    if (it == timers_.end()) {
        if (!gaveOut(id)) reportStaleHandle("timers", "pause", id.value);
        return std::nullopt;
    }
    Timer& t = it->second;
    if (!t.paused) {
        t.paused = true;
        t.remaining = std::max(t.due - clock_.now(), 0.0);
    }
    return t.remaining;
}

void Scheduler::resume(TimerId id) {
    auto it = timers_.find(id.value);
    if (it == timers_.end() && !gaveOut(id)) reportStaleHandle("timers", "resume", id.value);
    if (it == timers_.end() || !it->second.paused) return;
    it->second.paused = false;
    it->second.due = clock_.now() + it->second.remaining;
}

bool Scheduler::isActive(TimerId id) const { return timers_.count(id.value) != 0; }

void Scheduler::runDue() {
    const double now = clock_.now();
    // Only timers that exist now take part; one started by a callback waits
    // for the next call even if it is already due.
    const std::uint64_t newest = nextId_;
    for (;;) {
        auto next = timers_.end();
        double earliest = std::numeric_limits<double>::infinity();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            const Timer& t = it->second;
            if (t.paused || it->first >= newest || t.due > now + DUE_SLACK_MS) continue;
            if (t.due < earliest) {  // ties keep the older timer first
                earliest = t.due;
                next = it;
            }
        }
        if (next == timers_.end()) return;

        Timer& t = next->second;
        const int count = ++t.fired;
        const bool last = t.times != FOREVER && count >= t.times;
        TimerCallback fn = last ? std::move(t.fn) : t.fn;
        if (last) {
            timers_.erase(next);
        } else {
            t.due += t.interval;
            // A zero interval would fire without end within one call.
            if (t.interval <= 0) t.due = std::nextafter(now, std::numeric_limits<double>::infinity());
        }
        fn(count);
    }
}

}  // namespace engine
