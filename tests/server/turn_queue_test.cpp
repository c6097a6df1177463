// The handler's turns: a wait that gives up takes no turn with it.
#include "server/turn_queue.h"

#include <gtest/gtest.h>

#include <thread>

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

}  // namespace
}  // namespace service::testing
