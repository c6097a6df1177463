/*
 * Drives touches, taps, keys, buttons and alerts through the app and compares what the handlers
 * logged with the expected order. A touch is offered to the objects under it from the top down
 * until a handler returns true, unless a focus or an open alert claims it first. Time moves only
 * through advance, so tap timing does not depend on how fast the test runs.
 */
#include <gtest/gtest.h>

#include "test_app.h"

namespace engine {
namespace {

struct TouchTest : ::testing::Test {
    std::unique_ptr<App> app = testing::makeTestApp();
    // Must stay below app, since members are initialised in the order they are declared.
    Display& display = app->display();
    std::vector<std::string> heard;

    // The box is centred on (x, y), so one at 100 covers 50 to 150. With consumes false it logs
    // the event and lets it go on to what lies beneath.
    RectPtr box(Group* parent, const std::string& name, double x, double y, bool consumes = true) {
        auto r = display.newRect(parent, 100, 100);
        r->x = x;
        r->y = y;
        r->setTouchHandler([this, name, consumes](const TouchEvent& e) {
            heard.push_back(name + ":" + phaseName(e.phase));
            return consumes;
        });
        return r;
    }
};

TEST_F(TouchTest, TopmostConsumerTakesItAndHiddenObjectsTakeNothing) {
    auto bottom = box(nullptr, "bottom", 100, 100);
    auto middle = box(nullptr, "middle", 100, 100, /*consumes=*/false);
    auto top = box(nullptr, "top", 100, 100);
    // Hidden but still topmost, so it would be first in the log if visibility were not checked.
    top->isVisible = false;
    app->touch(TouchPhase::Began, 1, {100, 100});
    EXPECT_EQ(heard, (std::vector<std::string>{"middle:began", "bottom:began"}));

    heard.clear();
    auto group = display.newGroup();
    // The child itself stays visible; hiding its group is enough to keep touches from it.
    group->isVisible = false;
    box(group.get(), "inHidden", 100, 100);
    app->touch(TouchPhase::Ended, 1, {100, 100});
    EXPECT_EQ(heard, (std::vector<std::string>{"middle:ended", "bottom:ended"}));
}

TEST_F(TouchTest, GroupsHearTouchesOnTheirChildren) {
    auto group = display.newGroup();
    group->setTouchHandler([&](const TouchEvent&) {
        heard.push_back("group");
        return true;
    });
    // The child does not consume, so the event goes on to its group after it. Had it returned
    // true, "group" would be missing from the log.
    box(group.get(), "child", 300, 300, false);
    app->touch(TouchPhase::Began, 1, {300, 300});
    app->touch(TouchPhase::Ended, 1, {900, 900});  // off the child: the group hears nothing
    EXPECT_EQ(heard, (std::vector<std::string>{"child:began", "group"}));
}

TEST_F(TouchTest, AFingerDownInAMarginReachesNothingButADragMayLeaveTheContent) {
    // A picture waiting just off the content's left edge is not on screen.
    box(nullptr, "offscreen", -40, 640);
    // The box covers x from -90 to 10, so the finger is on it at -20. It is refused because it
    // came down outside the content, which starts at 0.
    app->touch(TouchPhase::Began, 1, {-20, 640});
    app->touch(TouchPhase::Ended, 1, {-20, 640});
    EXPECT_TRUE(heard.empty());

    auto edge = box(nullptr, "edge", 30, 640);
    app->touch(TouchPhase::Began, 2, {10, 640});
    // The finger came down inside the content at 10, so it may be focused, and focus then carries
    // it to -60, off both the box and the content.
    app->touches().setFocus(edge, 2);
    app->touch(TouchPhase::Moved, 2, {-60, 640});
    EXPECT_EQ(heard, (std::vector<std::string>{"edge:began", "edge:moved"}));
}

TEST_F(TouchTest, FocusKeepsAFingerOnItsObject) {
    auto a = box(nullptr, "a", 100, 100);
    box(nullptr, "b", 500, 500);
    app->touch(TouchPhase::Began, 7, {100, 100});
    app->touches().setFocus(a, 7);
    // This point is over b, which must hear nothing while a holds finger 7.
    app->touch(TouchPhase::Moved, 7, {500, 500});
    app->touch(TouchPhase::Ended, 7, {500, 500});
    EXPECT_EQ(heard, (std::vector<std::string>{"a:began", "a:moved", "a:ended"}));
    EXPECT_EQ(app->touches().focus(7), nullptr);  // lifted: focus is over
}

TEST_F(TouchTest, WithMultitouchOffASecondFingerIsIgnored) {
    box(nullptr, "a", 100, 100);
    box(nullptr, "b", 500, 500);
    app->touch(TouchPhase::Began, 1, {100, 100});
    // Finger 1 is still down, so finger 2 is dropped from its start to its lift, although it is
    // over b and not a.
    app->touch(TouchPhase::Began, 2, {500, 500});
    app->touch(TouchPhase::Ended, 2, {500, 500});
    app->touch(TouchPhase::Ended, 1, {100, 100});
    EXPECT_EQ(heard, (std::vector<std::string>{"a:began", "a:ended"}));

    heard.clear();
    app->touches().setMultitouch(true);
    app->touch(TouchPhase::Began, 1, {100, 100});
    app->touch(TouchPhase::Began, 2, {500, 500});
    EXPECT_EQ(heard, (std::vector<std::string>{"a:began", "b:began"}));
}

// The first two taps are 100 ms apart and count 1, then 2. After a 2000 ms pause the count starts
// again at 1. The last touch moves 40 units and gives no tap, though 240 is still on the square,
// which reaches to 250.
TEST_F(TouchTest, TapsCountInARowAndNotAfterAMove) {
    auto r = display.newRect(nullptr, 100, 100);
    r->x = r->y = 200;
    std::vector<int> taps;
    r->setTapHandler([&](const TapEvent& e) {
        taps.push_back(e.numTaps);
        return true;
    });
    for (int i = 0; i < 2; ++i) {
        app->touch(TouchPhase::Began, 1, {200, 200});
        app->advance(50);
        // Lifting a little off the start, here by (2, 1), still makes a tap.
        app->touch(TouchPhase::Ended, 1, {202, 201});
        app->advance(100);
    }
    app->advance(2000);
    app->touch(TouchPhase::Began, 1, {200, 200});
    app->touch(TouchPhase::Ended, 1, {200, 200});
    app->touch(TouchPhase::Began, 1, {200, 200});
    app->touch(TouchPhase::Moved, 1, {240, 200});
    app->touch(TouchPhase::Ended, 1, {240, 200});
    EXPECT_EQ(taps, (std::vector<int>{1, 2, 1}));
}

// The press callback runs as the finger comes down, the release callback when it lifts over the
// button. The two images swap to show which state it is in, and sliding off puts the resting one
// back before the finger lifts.
TEST_F(TouchTest, ButtonPressesOnDownAndActsOnlyWhenReleasedOverIt) {
    int pressed = 0, released = 0;
    ControlSet controls(app->controls(), app->touches());
    auto button =
        app->newButton(controls, nullptr, {"pic/button.png", "pic/over.png", [&] { ++pressed; }, [&] { ++released; }});
    button->x = button->y = 400;
    button->setTag("img_go");
    // The pressed image gets the button's tag with "_over" added, so the two can be told apart by
    // tag.
    EXPECT_EQ(button->overImage()->value, "img_go_over");

    app->touch(TouchPhase::Began, 1, {400, 400});
    EXPECT_TRUE(button->overImage()->isVisible);
    EXPECT_FALSE(button->defaultImage()->isVisible);
    app->touch(TouchPhase::Moved, 1, {700, 700});  // slid off: shows at rest again
    EXPECT_FALSE(button->overImage()->isVisible);
    app->touch(TouchPhase::Ended, 1, {700, 700});
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(released, 0);

    app->touch(TouchPhase::Began, 1, {400, 400});
    app->touch(TouchPhase::Ended, 1, {405, 395});
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(button->defaultImage()->isVisible);

    // A hidden button gets neither callback, so the counts stay at the 2 presses and 1 release of
    // the two touches above.
    button->isVisible = false;
    app->touch(TouchPhase::Began, 1, {400, 400});
    app->touch(TouchPhase::Ended, 1, {400, 400});
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(released, 1);
}

TEST_F(TouchTest, KeysGoNewestFirstUntilConsumed) {
    std::vector<std::string> calls;
    KeyListener older(app->keys(), [&](const KeyEvent& e) {
        calls.push_back("older " + e.keyName);
        return true;
    });
    {
        // Consumes "back" and nothing else, so "back" stops here while "a" goes on to the older
        // listener. Its destructor unregisters it at the end of the block, and the last "back"
        // then reaches the older one.
        KeyListener newer(app->keys(), [&](const KeyEvent& e) {
            calls.push_back("newer " + e.keyName);
            return e.keyName == "back";
        });
        app->key({"back", "down"});
        app->key({"a", "down"});
    }
    app->key({"back", "down"});
    EXPECT_EQ(calls, (std::vector<std::string>{"newer back", "newer a", "older a", "older back"}));
}

// Alerts queue: the second becomes current once the first is answered. Answers count from 1, so
// with three buttons 4 is refused and leaves the alert open, while 3 is passed on as it is. The
// second callback adds 10, so its first button gives 11 and the log shows which alert answered.
TEST_F(TouchTest, AnOpenAlertTakesEveryTouchAndAnswersByIndex) {
    box(nullptr, "below", 100, 100);  // outside the dialog's box
    std::vector<int> answers;
    app->alerts().show("Rate us", "Do you like it?", {"Yes", "Later", "Never"}, [&](int i) { answers.push_back(i); });
    app->alerts().show("Second", "queued", {"OK"}, [&](int i) { answers.push_back(10 + i); });
    app->touch(TouchPhase::Began, 1, {100, 100});
    app->touch(TouchPhase::Ended, 1, {100, 100});
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(app->alerts().current().title, "Rate us");
    EXPECT_FALSE(app->alerts().answer(4));
    EXPECT_TRUE(app->alerts().answer(3));
    EXPECT_EQ(app->alerts().current().title, "Second");
    EXPECT_TRUE(app->alerts().answer(1));
    EXPECT_FALSE(app->alerts().isOpen());
    EXPECT_EQ(answers, (std::vector<int>{3, 11}));
    for (const auto& shown : app->overlay().children()) EXPECT_FALSE(shown->isVisible);  // nothing of them is left up
    // The same touch that went unheard while an alert was open now reaches the box.
    app->touch(TouchPhase::Began, 1, {100, 100});
    EXPECT_EQ(heard, (std::vector<std::string>{"below:began"}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(TouchHandlerLifetimeTest, AHandlerMayRemoveItsOwnObjectAndKeepUsingWhatItHolds) {
    auto app = testing::makeTestApp();
    auto group = app->display().newGroup();
    auto box = app->display().newRect(group.get(), 100, 100);
    box->x = box->y = 300;
    auto said = std::make_shared<std::vector<std::string>>();
    const std::string word = "still here";
    // What the handler holds must outlive its own removal within the call.
    box->setTouchHandler([group, said, word](const TouchEvent&) {
        // Removing the group also clears the handler of the box inside it, which is the one
        // running now. The lines after this read captures of that handler, so the call has to keep
        // it alive until it returns.
        group->removeSelf();
        said->push_back(word);
        return true;
    });
    app->touch(TouchPhase::Began, 1, {300, 300});
    EXPECT_EQ(*said, std::vector<std::string>{"still here"});
    // The local pointer still holds the box, so it can be asked whether its handler is gone.
    EXPECT_FALSE(box->touchHandler());
}

}  // namespace
}  // namespace engine
