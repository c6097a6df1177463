/*
 * Checks the timers, the per-frame listeners and the random draws by stepping a clock by hand, so
 * no test waits for real time. Callbacks run only inside `runDue` or `dispatch`: a test moves the
 * clock on, makes that call, then looks at what the callbacks counted or recorded. Several tests
 * change timers or listeners from inside a callback, where the list being walked changes under the
 * walk. The last one separates handles a scheduler never gave out, which are reported, from
 * handles of timers that are over, which are not.
 */
#include "engine/core/scheduler.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/frame_listeners.h"
#include "engine/core/random.h"
#include "stale_use.h"

namespace engine {
namespace {

// The clock is declared before the scheduler that is built on it, since members are made in this
// order and destroyed in reverse.
struct SchedulerTest : ::testing::Test {
    Clock clock;
    Scheduler timers{clock};
    // Steps the clock in 60 Hz frames, running due timers each frame.
    void runFor(double ms) {
        const double end = clock.now() + ms;
        // The last frame is cut to what is left, so a run ends at its exact time: 99 ms is five
        // whole frames and a shorter sixth, and a timer due at 100 stays unfired. The 1e-9 keeps
        // rounding in the sums from adding one more tiny frame.
        while (clock.now() + 1e-9 < end) {
            clock.beginFrame(std::min(FRAME_MS, end - clock.now()));
            timers.runDue();
        }
    }
};

TEST_F(SchedulerTest, OneShotFiresOnceWhenDue) {
    int fired = 0;
    timers.after(100, [&] { ++fired; });
    runFor(99);
    EXPECT_EQ(fired, 0);
    runFor(1000);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timers.activeCount(), 0u);
}

TEST_F(SchedulerTest, RepeatPassesTheCountAndStopsAfterN) {
    std::vector<int> counts;
    std::vector<double> times;
    timers.repeat(100, 21, [&](int n) {
        counts.push_back(n);
        times.push_back(clock.now());
    });
    runFor(5000);
    ASSERT_EQ(counts.size(), 21u);
    EXPECT_EQ(counts.front(), 1);
    EXPECT_EQ(counts.back(), 21);
    // No drift: the 21st firing lands in the frame that reaches 2100 ms.
    EXPECT_GE(times.back(), 2100);
    EXPECT_LT(times.back(), 2100 + FRAME_MS);
}

TEST_F(SchedulerTest, ForeverRepeatsUntilCancelled) {
    int fired = 0;
    TimerId id = timers.repeat(1000, FOREVER, [&](int) { ++fired; });
    runFor(10000);
    EXPECT_EQ(fired, 10);
    timers.cancel(id);
    runFor(10000);
    EXPECT_EQ(fired, 10);
    EXPECT_FALSE(timers.isActive(id));
}

TEST_F(SchedulerTest, PauseKeepsTheRestAndResumeWaitsItOut) {
    int fired = 0;
    TimerId id = timers.repeat(1000, 3, [&](int) { ++fired; });
    // The first firing was due at 1000 and the next is due at 2000, so pausing at 1300 leaves 700
    // ms to wait.
    clock.advance(1300);
    timers.runDue();
    ASSERT_EQ(fired, 1);
    clock.advance(0);
    const auto rest = timers.pause(id);
    ASSERT_TRUE(rest.has_value());
    EXPECT_DOUBLE_EQ(*rest, 700);
    clock.advance(5000);  // paused: nothing happens
    timers.runDue();
    EXPECT_EQ(fired, 1);
    timers.resume(id);
    clock.advance(699);
    timers.runDue();
    EXPECT_EQ(fired, 1);
    clock.advance(1);
    timers.runDue();
    EXPECT_EQ(fired, 2);
    // Then the full interval again.
    clock.advance(999);
    timers.runDue();
    EXPECT_EQ(fired, 2);
    clock.advance(1);
    timers.runDue();
    EXPECT_EQ(fired, 3);
    // The third firing was the last of the three, so there is no rest to return.
    EXPECT_FALSE(timers.pause(id).has_value());
}

TEST_F(SchedulerTest, CancelFromACallbackStopsAnotherTimerDueInTheSameFrame) {
    int second = 0;
    TimerId b;
    // `b` is captured by reference because it gets its handle only on the next line. Both timers
    // are due at 100, and the test counts on the one started first running first.
    timers.after(100, [&] { timers.cancel(b); });
    b = timers.after(100, [&] { ++second; });
    clock.advance(200);
    timers.runDue();
    EXPECT_EQ(second, 0);
}

TEST_F(SchedulerTest, CancelOwnRepeatingTimerFromItsCallback) {
    int fired = 0;
    TimerId id;
    id = timers.repeat(10, FOREVER, [&](int n) {
        ++fired;
        if (n == 3) timers.cancel(id);
    });
    clock.advance(1000);  // one big step: 100 firings due, only 3 may happen
    timers.runDue();
    EXPECT_EQ(fired, 3);
}

TEST_F(SchedulerTest, TimerStartedInACallbackWaitsItsWholeInterval) {
    std::vector<double> at;
    // The outer timer was due at 100 but runs at 500, and the inner one counts from then, so it is
    // due at 600. Counted from 100 it would be due at 200 and fire within the same `runDue`.
    timers.after(100, [&] { timers.after(100, [&] { at.push_back(clock.now()); }); });
    clock.advance(500);
    timers.runDue();
    EXPECT_TRUE(at.empty());
    clock.advance(99);
    timers.runDue();
    EXPECT_TRUE(at.empty());
    clock.advance(1);
    timers.runDue();
    EXPECT_EQ(at.size(), 1u);
}

TEST_F(SchedulerTest, TimerSetCancelsEverythingItStarted) {
    int fired = 0;
    {
        // The set's end of scope is what cancels: neither timer has come due by then, and the
        // endless one would otherwise go on calling into this test.
        TimerSet set(timers);
        set.after(100, [&] { ++fired; });
        set.repeat(50, FOREVER, [&](int) { ++fired; });
        EXPECT_EQ(timers.activeCount(), 2u);
    }
    EXPECT_EQ(timers.activeCount(), 0u);
    runFor(1000);
    EXPECT_EQ(fired, 0);
}

TEST(FrameListenersTest, AddAndRemoveWhileDispatching) {
    FrameListeners frames;
    std::vector<std::string> calls;
    ListenerId second;
    frames.add([&](double) {
        calls.push_back("first");
        frames.remove(second);                                // removed before its turn: not called
        frames.add([&](double) { calls.push_back("new"); });  // first runs next frame
    });
    second = frames.add([&](double) { calls.push_back("second"); });
    frames.dispatch(FRAME_MS);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // The first listener runs its whole body again: removing `second` a second time must do no
    // harm, and the further "new" it adds waits for a third dispatch.
    frames.dispatch(FRAME_MS);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "new"}));
}

TEST(FrameListenersTest, ScopedListenerRemovesItself) {
    FrameListeners frames;
    int calls = 0;
    {
        FrameListener l(frames, [&](double) { ++calls; });
        frames.dispatch(FRAME_MS);
    }
    frames.dispatch(FRAME_MS);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(frames.size(), 0u);
}

TEST(RandomTest, SameSeedSameDrawsAndAlwaysInRange) {
    // Both ends of a range are included, so 2000 draws from 1 to 3 should show a 1 and a 3, and a
    // range with equal ends has one possible result.
    Random a(42), b(42);
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = a.range(1, 3);
        EXPECT_EQ(v, b.range(1, 3));
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        sawLo = sawLo || v == 1;
        sawHi = sawHi || v == 3;
    }
    EXPECT_TRUE(sawLo && sawHi);
    EXPECT_EQ(a.range(5, 5), 5);
    EXPECT_EQ(a.range(-2, -2), -2);
}

TEST_F(SchedulerTest, AStaleHandleIsReportedAndATimerThatIsOverIsNot) {
    Scheduler other{clock};
    other.after(10, [] {});
    other.after(10, [] {});
    const TimerId foreign = other.after(10, [] {});  // this scheduler never gave out that number
    using testing::expectStaleUseReported;
    // A default handle reads as number 0, which belongs to no timer.
    expectStaleUseReported([&] { timers.pause({}); }, "timers: pause with stale handle 0, ignored");
    expectStaleUseReported([&] { timers.resume({}); }, "timers: resume with stale handle 0, ignored");
    expectStaleUseReported([&] { timers.pause(foreign); }, "timers: pause with stale handle 3, ignored");
    expectStaleUseReported([&] { timers.resume(foreign); }, "timers: resume with stale handle 3, ignored");

    int fired = 0;
    const TimerId finished = timers.after(10, [&] { ++fired; });
    const TimerId cancelled = timers.after(10, [&] { ++fired; });
    timers.cancel(cancelled);
    runFor(100);
    for (TimerId over : {finished, cancelled}) {
        testing::expectQuiet([&] {
            EXPECT_FALSE(timers.pause(over));
            timers.resume(over);
            timers.cancel(over);
        });
    }
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace engine
