// The handler's turns: a wait that gives up takes no turn with it, and
// none is lost or doubled when turns are handed over as waits run out.
#include "server/turn_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace service::testing {
namespace {

using std::chrono::milliseconds;

TEST(TurnQueueTest, AWaitThatGivesUpLeavesTheTurnsAsTheyWere) {
    TurnQueue turns(1);
    ASSERT_TRUE(turns.enter(milliseconds(0)));
    // Another thread waits, gives up; then one more waits and is let in.
    bool gaveUp = false, letIn = false;
    std::thread([&] { gaveUp = !turns.enter(milliseconds(20)); }).join();
    std::thread later([&] { letIn = turns.enter(milliseconds(5000)); });
    turns.leave();
    later.join();
    EXPECT_TRUE(gaveUp);
    EXPECT_TRUE(letIn);
    // The one turn is held by `later`'s thread still; given back, it is free again.
    turns.leave();
    EXPECT_TRUE(turns.enter(milliseconds(0)));
    EXPECT_FALSE(turns.enter(milliseconds(0)));
}

TEST(TurnQueueTest, TurnsHandedOverAsWaitsRunOutAreNeitherLostNorDoubled) {
    constexpr int TURNS = 2;
    TurnQueue turns(TURNS);
    std::atomic<int> inside = 0, most = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 2000; ++i) {
                // Waits of 0 and 1 ms run out while turns are being handed over.
                if (!turns.enter(milliseconds((t + i) % 2))) continue;
                const int now = ++inside;
                for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
                }
                --inside;
                turns.leave();
            }
        });
    for (std::thread& t : threads) t.join();
    EXPECT_LE(most, TURNS);
    for (int t = 0; t < TURNS; ++t) EXPECT_TRUE(turns.enter(milliseconds(0)));
    EXPECT_FALSE(turns.enter(milliseconds(0)));
}

}  // namespace
}  // namespace service::testing
