/*
 * Checks how touches and focus travel between the engine and the wrappers. Simulated touches reach
 * the topmost picture first and go on to the one below unless it blocks them; a focus holder on
 * the stage gets them instead, wherever they fall. The margin and size setters are covered too,
 * with the ALIGN_CHANGED event they send.
 */
#include <gtest/gtest.h>

#include "lib/display/group.h"
#include "lib/display/image.h"
#include "lib/display/text_object.h"
#include "lib/events/touch_event.h"
#include "stage_fixture.h"

namespace lib::display {
namespace {

using engine::TouchPhase;
using events::Event;
using events::TouchEvent;

struct InteractionTest : testing::StageTest {
    std::vector<std::string> heard;
    // Notes who, event name and phase with colons between. A tap has no phase, so its entry ends
    // in a colon: "tap:tap:".
    events::Listener noteTouch(const std::string& who) {
        return events::listenerOf<TouchEvent>(
            [this, who](TouchEvent& e) { heard.push_back(who + ":" + e.name + ":" + e.phase); });
    }
};

TEST_F(InteractionTest, SetMarginWithOneNumberOrWithSeveral) {
    auto img = Image::create(*stage, "pic/red.png");
    int changes = 0;
    img->addEventListener(Event::ALIGN_CHANGED, events::makeListener([&](Event&) { ++changes; }));
    img->setMargin(5);
    EXPECT_EQ(img->margin_left() + img->margin_right() + img->margin_top() + img->margin_bottom(), 20);
    // With two numbers the sides left out become 0, so the 5 that the first call gave top and
    // bottom is gone.
    img->setMargin(5, 7);
    EXPECT_EQ(img->margin_left(), 5);
    EXPECT_EQ(img->margin_right(), 7);
    EXPECT_EQ(img->margin_top(), 0);
    EXPECT_EQ(img->margin_bottom(), 0);
    img->setMargin_top(3);
    // Three calls so far and one event each, however many sides they change.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(img->aWidth(), 40);  // its own size until one is set
    img->setAlignSize(100, 50);
    EXPECT_EQ(img->aWidth(), 100);
    EXPECT_EQ(img->aHeight(), 50);
    EXPECT_EQ(changes, 4);
}

TEST_F(InteractionTest, TouchesReachTheListenersWithEveryFieldAndBlockTouchStopsThem) {
    auto below = Image::create(*stage, "pic/red.png", 100, 100);
    auto above = Image::create(*stage, "pic/red.png", 100, 100);
    below->addEventListener(TouchEvent::TOUCH, noteTouch("below"));
    TouchEvent got(TouchEvent::TOUCH);
    auto copy = events::listenerOf<TouchEvent>([&](TouchEvent& e) { got = e; });
    above->addEventListener(TouchEvent::TOUCH, copy);
    above->addEventListener(TouchEvent::TOUCH, noteTouch("above"));
    app->advance(100);
    touch(TouchPhase::Began, 95, 102, 4);
    EXPECT_EQ(got.phase, "began");
    EXPECT_EQ(got.x, 95);
    EXPECT_EQ(got.yStart, 102);
    EXPECT_EQ(got.id, 4);
    EXPECT_EQ(got.time, app->clock().now());
    EXPECT_EQ(got.target, above.get());
    // The picture created later lies on top at the same place, so it hears the touch first.
    EXPECT_EQ(heard, (std::vector<std::string>{"above:touch:began", "below:touch:began"}));

    heard.clear();
    above->setBlockTouch(true);
    touch(TouchPhase::Ended, 95, 102, 4);
    EXPECT_EQ(heard, (std::vector<std::string>{"above:touch:ended"}));
}

TEST_F(InteractionTest, TheEngineHandlerGoesWithTheLastListenerAndTapsCarryTheirCount) {
    auto img = Image::create(*stage, "pic/red.png", 100, 100);
    auto a = noteTouch("a");
    auto tapped = noteTouch("tap");
    img->addEventListener(TouchEvent::TOUCH, a);
    img->addEventListener(TouchEvent::TAP, tapped);
    EXPECT_TRUE(img->factoryObject()->touchHandler());
    // The tap listener stays behind, so the engine's touch handler has to depend on TOUCH
    // listeners alone, and taps must still work without it.
    img->removeEventListener(TouchEvent::TOUCH, a);
    EXPECT_FALSE(img->factoryObject()->touchHandler());
    touch(TouchPhase::Began, 100, 100);
    touch(TouchPhase::Ended, 100, 100);
    EXPECT_EQ(heard, (std::vector<std::string>{"tap:tap:"}));

    // A touch told by hand reaches the same listeners.
    img->addEventListener(TouchEvent::TOUCH, a);
    TouchEvent byHand(TouchEvent::TOUCH, 1, 2);
    byHand.phase = "moved";
    img->dispatchEvent(byHand);
    EXPECT_EQ(heard.back(), "a:touch:moved");
}

TEST_F(InteractionTest, FocusGoesByPriorityAndATieKeepsTheHolder) {
    auto a = Image::create(*stage, "pic/red.png", 100, 100);
    auto b = Image::create(*stage, "pic/red.png", 500, 500);
    int focusChanges = 0;
    stage->addEventListener(Event::FOCUS_CHANGED, events::makeListener([&](Event&) { ++focusChanges; }));
    EXPECT_TRUE(stage->requestFocus(a));
    EXPECT_FALSE(stage->requestFocus(b));  // 1 is not above 1
    EXPECT_EQ(stage->focus(), a);
    EXPECT_TRUE(stage->requestFocus(a));  // still the holder
    EXPECT_TRUE(stage->requestFocus(b, 2));
    EXPECT_EQ(stage->focus(), b);
    // The 2 served to win the request and is not kept, so the next rival is measured against b's
    // own 1.
    EXPECT_EQ(stage->focusPriority(), 1);  // the holder's own priority
    a->setFocusPriority(-1);
    stage->setFocus(a);
    EXPECT_TRUE(stage->requestFocus(b, 0));  // a holder below 0 gives way to anyone
    // Counted are a, then b by request, a by setFocus and b again. The refused request and the one
    // by the current holder send nothing.
    EXPECT_EQ(focusChanges, 4);
    // Clearing the focus must reach the engine too, or touches would still go to the old holder.
    stage->setFocus(nullptr);
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_EQ(app->touches().focusAll(), nullptr);
}

TEST_F(InteractionTest, TheFocusHolderGetsEveryFingerAndOnlyInteractiveObjectsCanHoldIt) {
    auto a = Image::create(*stage, "pic/red.png", 100, 100);
    auto b = Image::create(*stage, "pic/red.png", 500, 500);
    a->addEventListener(TouchEvent::TOUCH, noteTouch("a"));
    b->addEventListener(TouchEvent::TOUCH, noteTouch("b"));
    stage->setFocus(a);
    // The finger lands on b, yet a hears it, since the focus is decided before the position.
    touch(TouchPhase::Began, 500, 500);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:touch:began"}));

    auto label = TextObject::create(*stage, "not interactive");
    engine::log::Capture capture;
    // A refused object is reported and the present holder keeps the focus.
    stage->setFocus(label);
    EXPECT_EQ(capture.lines(),
              (std::vector<std::string>{
                  "ERROR: Setting property 'stage.focus' failed. Value should be an 'InteractiveObject'."}));
    EXPECT_EQ(stage->focus(), a);
    a->removeSelf();
    EXPECT_EQ(stage->focus(), nullptr);
}

// The engine object lives on through the test's own pointer, and a handler left on it would call
// into a destroyed wrapper. So the wrapper has to take its handler off when its last reference
// goes.
TEST_F(InteractionTest, AWrapperThatGoesAwayTakesItsEngineHandlersWithIt) {
    engine::DisplayObjectPtr engineObject;
    {
        auto img = Image::create(*stage, "pic/red.png", 100, 100);
        img->addEventListener(TouchEvent::TOUCH, noteTouch("gone"));
        engineObject = img->factoryObject();
    }
    EXPECT_FALSE(engineObject->touchHandler());
    touch(TouchPhase::Began, 100, 100);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace lib::display
