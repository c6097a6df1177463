/*
 * Checks how listeners are stored and called by dispatchEvent, with operation::State objects
 * serving as the dispatchers, and how Event::toEvent fills an event from a table. The dispatch
 * tests register lambdas that write into locals of the test, fire an event and then compare what
 * was recorded. Dispatching is synchronous, so results can be read on the very next line. A
 * listener's handle identifies its registration, so tests that add it twice or remove it keep the
 * handle in a variable.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "lib/events/touch_event.h"
#include "lib/operation/state.h"

namespace lib::events {
namespace {

TEST(EventDispatcherTest, ListenersRunInOrderOnceEachAndTheTargetIsSet) {
    auto dispatcher = operation::State::create("idle");
    std::vector<std::string> heard;
    auto first = makeListener([&](Event& e) { heard.push_back("first:" + e.name); });
    auto second = makeListener([&](Event& e) {
        heard.push_back("second");
        EXPECT_EQ(e.target, dispatcher.get());
    });
    dispatcher->addEventListener(Event::CHANGED, first);
    dispatcher->addEventListener(Event::CHANGED, second);
    dispatcher->addEventListener(Event::CHANGED, first);  // already there: kept once
    Event e(Event::CHANGED);
    dispatcher->dispatchEvent(e);
    EXPECT_EQ(heard, (std::vector<std::string>{"first:changed", "second"}));

    heard.clear();
    dispatcher->removeEventListener(Event::CHANGED, first);
    Event again(Event::CHANGED);
    // With no target given, dispatchEvent fills in the dispatcher itself; the second listener
    // checks that again here.
    again.target = nullptr;
    dispatcher->dispatchEvent(again);
    // COMPLETE has no listener, so this dispatch must add nothing to heard.
    Event other(Event::COMPLETE);
    dispatcher->dispatchEvent(other);
    EXPECT_EQ(heard, (std::vector<std::string>{"second"}));
}

TEST(EventDispatcherTest, AGivenTargetStaysAndAListenerRemovedMidDispatchIsSkipped) {
    auto a = operation::State::create("a");
    auto b = operation::State::create("b");
    int laterCalls = 0;
    // Declared before the first listener because that lambda captures the handle by reference in
    // order to remove it.
    Listener later = makeListener([&](Event&) { ++laterCalls; });
    a->addEventListener(Event::UPDATED, makeListener([&](Event& e) {
                            EXPECT_EQ(e.target, b.get());
                            a->removeEventListener(Event::UPDATED, later);
                        }));
    a->addEventListener(Event::UPDATED, later);
    Event e(Event::UPDATED);
    // The target is preset to b although a dispatches, so the dispatcher may fill in only a null
    // target.
    e.target = b.get();
    a->dispatchEvent(e);
    EXPECT_EQ(laterCalls, 0);
}

TEST(EventDispatcherTest, TypedListenersAndAMissingListener) {
    auto dispatcher = operation::State::create("s");
    double heardX = -1;
    dispatcher->addEventListener(TouchEvent::TAP, listenerOf<TouchEvent>([&](TouchEvent& t) { heardX = t.x; }));
    TouchEvent tap(TouchEvent::TAP, 12, 34);
    dispatcher->dispatchEvent(tap);
    EXPECT_EQ(heardX, 12);

    engine::log::Capture capture;
    // A null listener produces an error line that ends with the dispatcher's own text.
    dispatcher->addEventListener(Event::SAVED, nullptr);
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"ERROR: Bad argument #2 to function 'addEventListener' "
                                                         "(expect: function, got: nil) on " +
                                                         dispatcher->text() + " ."}));
}

TEST(EventTest, ToEventCopiesTheFieldsOfATable) {
    TouchEvent e(TouchEvent::TOUCH);
    // Keys without a matching field, such as "extra", are skipped, and fields without a key keep
    // their value, so y stays 0. The returned reference is the event passed in, not a copy.
    Event& same =
        Event::toEvent({{"phase", "moved"}, {"x", 5}, {"yStart", 7}, {"id", 3}, {"numTaps", 2}, {"extra", 1}}, e);
    EXPECT_EQ(&same, &e);
    EXPECT_EQ(e.phase, "moved");
    EXPECT_EQ(e.x, 5);
    EXPECT_EQ(e.yStart, 7);
    EXPECT_EQ(e.id, 3);
    EXPECT_EQ(e.numTaps, 2);
    EXPECT_EQ(e.name, "touch");
    EXPECT_EQ(e.y, 0);
}

}  // namespace
}  // namespace lib::events
