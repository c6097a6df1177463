/*
 * Checks the order in which a StateSwitch tells its listeners about a change, and the state it
 * starts in. The switch itself reports first, then the old state its exit, then the new state its
 * entry, all before change() returns.
 */
#include "lib/operation/state_switch.h"

#include <gtest/gtest.h>

#include "lib/events/state_event.h"

namespace lib::operation {
namespace {

using events::StateEvent;

TEST(StateSwitchTest, ChangeTellsSwitchThenOldThenNew) {
    auto idle = State::create("idle");
    auto run = State::create("run");
    auto sw = StateSwitch::create(idle);
    std::vector<std::string> heard;
    // Builds a listener that writes "who:event:prev>next", with "-" for a null state. who is
    // captured by value because the parameter is gone once note returns, while heard must outlive
    // the listeners.
    auto note = [&](const char* who) {
        return events::listenerOf<StateEvent>([&heard, who](StateEvent& e) {
            heard.push_back(std::string(who) + ":" + e.name + ":" + (e.prevState ? e.prevState->name() : "-") + ">" +
                            (e.nextState ? e.nextState->name() : "-"));
        });
    };
    sw->addEventListener(StateEvent::STATE_CHANGED, note("switch"));
    idle->addEventListener(StateEvent::EXIT_STATE, note("idle"));
    run->addEventListener(StateEvent::ENTER_STATE, note("run"));

    EXPECT_TRUE(sw->change(run));
    // Only the switch's event carries both states. The exit event names just the next one and the
    // enter event just the previous one.
    EXPECT_EQ(heard, (std::vector<std::string>{"switch:stateChanged:idle>run", "idle:exitState:->run",
                                               "run:enterState:idle>-"}));
    EXPECT_EQ(sw->currentState(), run);
    EXPECT_TRUE(run->isEntered());
    EXPECT_FALSE(idle->isEntered());

    heard.clear();
    EXPECT_FALSE(sw->change(run));  // already there: nothing told
    EXPECT_TRUE(heard.empty());
}

TEST(StateSwitchTest, StartsInADefaultState) {
    auto sw = StateSwitch::create();
    ASSERT_TRUE(sw->currentState());
    EXPECT_EQ(sw->currentState()->name(), "default");
    // Being the current state at creation is not the same as being entered.
    EXPECT_FALSE(sw->currentState()->isEntered());
}

}  // namespace
}  // namespace lib::operation
