/*
 * Checks a simulated finger that glides over the stage and sends touch events to a target it is
 * given. The fixture records what the target hears as strings with phase, place and time, and
 * counts the finger's complete events. An action is accepted only while the finger is idle, and it
 * then runs on the app's clock, so tests advance frames before checking. Stopping or removing the
 * finger must end a press with a lift.
 */
#include "lib/ui/virtual_finger.h"

#include <algorithm>

#include "lib/display/group.h"
#include "lib/events/touch_event.h"
#include "stage_fixture.h"

namespace lib::ui {
namespace {

using events::TouchEvent;

struct VirtualFingerTest : testing::StageTest {
    // The last two numbers shift the picture from the touch point, so the finger does not hide
    // what it touches.
    VirtualFingerPtr finger = VirtualFinger::create(*stage, "pic/button.png", 5, 8);
    display::ImagePtr target = display::Image::create(*stage, "pic/red.png", 300, 400);
    std::vector<std::string> heard;
    int completes = 0;
    void SetUp() override {
        for (auto name : {TouchEvent::TOUCH, TouchEvent::TAP})
            target->addEventListener(name, events::listenerOf<TouchEvent>([this](TouchEvent& e) {
                                         // An entry reads like "touch:began@100,120#3", the last
                                         // part being the time in tenths of a second. Taps have no
                                         // phase, so they give "tap:".
                                         heard.push_back(e.name + ":" + e.phase + "@" + std::to_string(int(e.x)) + "," +
                                                         std::to_string(int(e.y)) + "#" +
                                                         std::to_string(int(app->clock().now() / 100)));
                                         // Each event must carry this finger's number.
                                         EXPECT_EQ(e.id, finger->id());
                                     }));
        finger->addEventListener(events::Event::COMPLETE,
                                 events::makeListener([this](events::Event&) { ++completes; }));
    }
    std::vector<std::string> phases() const {
        std::vector<std::string> out;
        for (const auto& h : heard) out.push_back(h.substr(0, h.find('@')));
        return out;
    }
};

TEST_F(VirtualFingerTest, ATapPressesAfter200MsAndLiftsAfter400) {
    EXPECT_GE(finger->id(), 1);
    EXPECT_LE(finger->id(), 99999);
    ASSERT_TRUE(finger->moveTo(100, 120, 0));
    // Even a move of 0 ms takes effect only when a frame runs.
    app->runFrame();
    EXPECT_EQ(completes, 1);
    EXPECT_DOUBLE_EQ(finger->touchPoint().x, 100);
    EXPECT_DOUBLE_EQ(finger->factoryObject()->contentBounds().xMin, 105);  // the corner at the offset

    const double t0 = app->clock().now();
    // The target stands around 300,400 while the finger is at 100,120. The events reach it all the
    // same, because they go to the given target and not to whatever lies under the finger.
    ASSERT_TRUE(finger->touch(target));
    // Zero means not seen yet. The loop gives up after 40 frames, about 667 ms, and the end is
    // taken when began, ended and tap have all been heard.
    double beganAfter = 0, endedAfter = 0;
    for (int i = 0; i < 40 && !endedAfter; ++i) {
        app->runFrame();
        if (!beganAfter && heard.size() == 1) beganAfter = app->clock().now() - t0;
        if (heard.size() == 3) endedAfter = app->clock().now() - t0;
    }
    // A frame late each time at most: tweens start on the frame after they are made.
    EXPECT_GE(beganAfter, 200);
    EXPECT_LE(beganAfter, 200 + 2.5 * engine::FRAME_MS);
    EXPECT_GE(endedAfter, 400);
    EXPECT_LE(endedAfter, 400 + 3.5 * engine::FRAME_MS);
    ASSERT_EQ(phases(), (std::vector<std::string>{"touch:began", "touch:ended", "tap:"}));
    EXPECT_TRUE(heard[2].starts_with("tap:@100,120"));
    EXPECT_TRUE(finger->isIdle());
    EXPECT_EQ(completes, 2);
    EXPECT_DOUBLE_EQ(finger->xScale(), 1);
}

TEST_F(VirtualFingerTest, ABusyFingerRefusesAndARemovedTargetIsRefused) {
    ASSERT_TRUE(finger->moveTo(10, 10));
    // The first glide is still under way, so each further request is refused rather than queued.
    EXPECT_FALSE(finger->moveTo(20, 20));
    EXPECT_FALSE(finger->touch(target));
    EXPECT_FALSE(finger->goTouch(target));
    // Lets the glide end, so that the refusal below comes from the removed target and not from a
    // busy finger.
    app->advance(300);
    target->removeSelf();
    EXPECT_FALSE(finger->goTouch(target));
    EXPECT_TRUE(finger->isIdle());
}

TEST_F(VirtualFingerTest, GoTouchGlidesToTheTargetPlusTheShiftAndDrags) {
    auto group = display::Group::create(*stage);
    group->setPosition(100, 0);
    group->insert(target);  // now at content (400, 400)
    // The finger glides for 300 ms to the target's place plus 10, at 410,400, presses, then drags
    // for 300 ms. The shift applies to the end of the drag as well: 500 + 10 = 510.
    ASSERT_TRUE(finger->goTouch(target, 10, 0, 300, 300, 500, 400));
    app->advance(320);
    EXPECT_NEAR(finger->touchPoint().x, 410, 1e-9);
    app->advance(250);
    EXPECT_EQ(phases().front(), "touch:began");
    EXPECT_TRUE(heard.front().starts_with("touch:began@410,400"));
    app->advance(400);
    app->advance(300);
    const auto p = phases();
    ASSERT_GE(p.size(), 5u);
    // All entries but the first and last are moves, so a drag is not followed by a tap.
    EXPECT_EQ(std::count(p.begin(), p.end(), "touch:moved"), long(p.size()) - 2);
    EXPECT_EQ(p.back(), "touch:ended");
    EXPECT_TRUE(heard.back().starts_with("touch:ended@510,400"));
    EXPECT_TRUE(finger->isIdle());
}

TEST_F(VirtualFingerTest, StopDuringADragLiftsAtOnceAndNoMovesFollow) {
    finger->moveTo(300, 400, 0);
    app->runFrame();
    finger->touch(target, 1000, 600, 400);
    // The drag would last 1000 ms, so 400 ms after the start the finger is down and moving.
    app->advance(400);
    ASSERT_EQ(phases().back(), "touch:moved");
    finger->stop();
    // No frame has run since stop(), so the lift was sent within the call.
    EXPECT_EQ(phases().back(), "touch:ended");
    EXPECT_TRUE(finger->isIdle());
    EXPECT_FALSE(finger->isDown());
    const auto count = heard.size();
    app->advance(1000);
    EXPECT_EQ(heard.size(), count);
    // One complete event came from the move and one from the stopped touch.
    EXPECT_EQ(completes, 2);
}

TEST_F(VirtualFingerTest, RemovingTheFingerStopsIt) {
    finger->touch(target);
    // At 250 ms the finger has pressed, after 200, but not yet lifted, which would come at 400.
    // The removal has to send the lift, and the tap with it, as the finger never moved.
    app->advance(250);
    finger->removeSelf();
    EXPECT_EQ(phases(), (std::vector<std::string>{"touch:began", "touch:ended", "tap:"}));
    app->advance(500);
    EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
}  // namespace lib::ui
