/*
 * Checks a view whose content is moved with one finger and zoomed with two. Tests insert a
 * rectangle, send touches with finger numbers, and read the position and scale of the content
 * group, whose origin is the content's middle. Panning is held to the edges in one way for content
 * smaller than the view and in another for larger content. Zooming is held between two limits and
 * keeps the point between the fingers in place.
 */
#include "lib/ui/pannable_view.h"

#include "stage_fixture.h"

namespace lib::ui {
namespace {

using engine::TouchPhase;

struct PannableViewTest : testing::StageTest {
    PannableViewPtr view = PannableView::create(*stage);  // the whole 960 x 1280 screen
    // Content of w x h centred on the content group's origin.
    void content(double w, double h) {
        auto rect = app->display().newRect(nullptr, w, h);
        view->contentGroup()->factoryInsert(rect);
    }
    double scale() const { return view->contentGroup()->xScale(); }
    double cx() const { return view->contentGroup()->x(); }
    double cy() const { return view->contentGroup()->y(); }
    // The fingers stay equally far from x = 480, so the centre returns to the middle of the screen
    // after each pair of moves. The two moves of a step arrive one after the other, so the view
    // also sees a gap changed on one side only.
    void pinch(double fromGap, double toGap, int steps) {
        touch(TouchPhase::Began, 480 - fromGap / 2, 640, 1);
        touch(TouchPhase::Began, 480 + fromGap / 2, 640, 2);
        for (int i = 1; i <= steps; ++i) {
            const double gap = fromGap + (toGap - fromGap) * i / steps;
            touch(TouchPhase::Moved, 480 - gap / 2, 640, 1);
            touch(TouchPhase::Moved, 480 + gap / 2, 640, 2);
        }
        touch(TouchPhase::Ended, 480, 640, 1);
        touch(TouchPhase::Ended, 480, 640, 2);
    }
};

TEST_F(PannableViewTest, OneFingerPansAndSmallContentStaysInside) {
    content(400, 400);
    EXPECT_EQ(cx(), 480);
    EXPECT_EQ(cy(), 640);
    // Creating the view with its default limits, which differ, turns multitouch on for the app.
    EXPECT_TRUE(app->touches().multitouch());
    touch(TouchPhase::Began, 480, 640);
    touch(TouchPhase::Moved, 530, 600);
    EXPECT_EQ(cx(), 530);
    EXPECT_EQ(cy(), 600);
    touch(TouchPhase::Moved, 2000, -900);
    // Half of the 400 wide content must stay inside on each side: x stops at 960 - 200, and y
    // stops at 200.
    EXPECT_EQ(cx(), 960 - 200);
    EXPECT_EQ(cy(), 200);
    touch(TouchPhase::Ended, 2000, -900);
    EXPECT_EQ(stage->focus(), nullptr);
}

TEST_F(PannableViewTest, LargeContentLeavesNoGapAtTheEdges) {
    content(2000, 2000);
    touch(TouchPhase::Began, 480, 640);
    touch(TouchPhase::Moved, 1480, 640);
    EXPECT_EQ(cx(), 1000);  // its left edge on the screen's
    touch(TouchPhase::Moved, -1000, 640);
    // The right edge stops at the screen's right edge: 960 - 1000 = -40.
    EXPECT_EQ(cx(), 960 - 1000);
    touch(TouchPhase::Ended, 0, 0);
}

TEST_F(PannableViewTest, PinchZoomsAboutThePointBetweenTheFingersWithinTheLimits) {
    content(400, 400);
    pinch(200, 400, 4);  // +200 units of distance at 0.005: +1
    EXPECT_NEAR(scale(), 2, 1e-9);
    EXPECT_NEAR(cx(), 480, 1e-9);
    pinch(200, 900, 7);
    // The gap grows by 700, which would add 3.5 and give 5.5, so the upper limit of 3 holds.
    EXPECT_EQ(scale(), 3);
    pinch(800, 100, 7);
    // The way back takes off up to 3.5 and is stopped at the lower limit of 1.
    EXPECT_EQ(scale(), 1);
}

TEST_F(PannableViewTest, AnOffCentrePinchKeepsThePointUnderTheFingers) {
    content(800, 800);
    touch(TouchPhase::Began, 500, 700, 1);
    touch(TouchPhase::Began, 600, 700, 2);  // centre (550, 700): content point (70, 60)
    touch(TouchPhase::Moved, 650, 700, 2);  // distance 150: +0.25
    EXPECT_NEAR(scale(), 1.25, 1e-9);
    // The centre moved to (575, 700); the content point (70, 60) stays under it.
    EXPECT_NEAR(cx() + 70 * 1.25, 575, 1e-9);
    EXPECT_NEAR(cy() + 60 * 1.25, 700, 1e-9);
}

TEST_F(PannableViewTest, EqualLimitsLeaveMultitouchOff) {
    // A separate app is needed because the fixture's own view has already turned multitouch on in
    // the first one.
    auto app2 = engine::testing::makeTestApp();
    auto stage2 = display::Stage::create(*app2);
    // With both limits at 2 there is nothing to zoom, so the view has no use for a second finger.
    auto fixed = PannableView::create(*stage2, geometric::RectArea(0, 0, 100, 100), 2, 2);
    EXPECT_FALSE(app2->touches().multitouch());
    EXPECT_EQ(fixed->aWidth(), 100);
}

TEST_F(PannableViewTest, TheTestFingerStandsInForASecondOne) {
    content(400, 400);
    view->setMultiTouchTest(true);
    touch(TouchPhase::Began, 430, 640);
    touch(TouchPhase::Ended, 430, 640);  // a tap: the pretend finger is down at 430
    // The pretend finger is drawn as a circle on top of the other children.
    EXPECT_EQ(view->group()->children().back()->kind(), engine::Kind::Circle);
    touch(TouchPhase::Began, 530, 640, 2);
    // The pretend finger stays at 430, so only the real one changes the distance.
    touch(TouchPhase::Moved, 630, 640, 2);  // distance 100 -> 200: +0.5
    EXPECT_NEAR(scale(), 1.5, 1e-9);
    touch(TouchPhase::Ended, 630, 640, 2);
    view->setMultiTouchTest(false);
    // Ending the test mode takes the circle away, leaving a group as the topmost child.
    EXPECT_EQ(view->group()->children().back()->kind(), engine::Kind::Group);
    view->dispose();
    EXPECT_TRUE(view->contentGroup()->isRemoved());
}

}  // namespace
}  // namespace lib::ui
