/*
 * Drives tweens, arcs and tween sets through simulated frames and checks where a display object
 * ends up, how often completions fire and how many tweens stay active. Most tests start a
 * movement, step the app's clock with runFrame or advance, then read the object's fields. Because
 * a tween's clock starts on a frame rather than at the call, checks of a value partway through
 * first run one frame or allow a tolerance. The easing curves and arcY are checked as plain
 * functions, without an app.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "stale_use.h"
#include "test_app.h"

namespace engine {
namespace {

// A fresh app for each test, so tweens and handle numbers don't carry over. The box is declared
// after the app because its initializer calls into it, and members are destroyed in reverse order,
// so the box's pointer goes first.
struct TweensTest : ::testing::Test {
    std::unique_ptr<App> app = testing::makeTestApp();
    RectPtr box = app->display().newRect(nullptr, 10, 10);
};

TEST(EasingTest, EndsAndMiddles) {
    for (Easing e : {Easing::Linear, Easing::InQuad, Easing::OutQuad, Easing::InOutQuad, Easing::InCubic,
                     Easing::OutCubic, Easing::InOutCubic, Easing::OutBack, Easing::OutElastic}) {
        // The ends are compared with a tolerance because a curve built from powers or sines may
        // land a rounding error away from 0 or 1.
        EXPECT_NEAR(ease(e, 0), 0, 1e-9);
        EXPECT_NEAR(ease(e, 1), 1, 1e-9);
    }
    EXPECT_DOUBLE_EQ(ease(Easing::Linear, 0.25), 0.25);
    EXPECT_DOUBLE_EQ(ease(Easing::InQuad, 0.5), 0.25);
    EXPECT_DOUBLE_EQ(ease(Easing::OutQuad, 0.5), 0.75);
    // The two halves mirror each other round the middle: 2 * 0.25^2 = 0.125 on the way in, and 1 -
    // 2 * 0.25^2 = 0.875 on the way out.
    EXPECT_DOUBLE_EQ(ease(Easing::InOutQuad, 0.25), 0.125);
    EXPECT_DOUBLE_EQ(ease(Easing::InOutQuad, 0.75), 0.875);
}

TEST_F(TweensTest, MovesEveryPropertyAndCompletesOnce) {
    int done = 0;
    box->alpha = 0;
    app->tweens().to(box, {.x = 100, .y = 50, .xScale = 2, .yScale = 3, .rotation = 90, .alpha = 1},
                     {.timeMs = 1000, .easing = Easing::Linear, .onComplete = [&] { ++done; }});
    app->runFrame();  // the tween's clock starts on the frame after it was made
    app->advance(500);
    // Half of 1000 ms gives x = 50. The tolerance of 1 allows for 10 ms of tween time, as frames
    // need not fall exactly on 500 ms.
    EXPECT_NEAR(box->x, 50, 1);
    EXPECT_NEAR(box->alpha, 0.5, 0.02);
    // 500 + 600 ms overshoots the 1000 ms duration, so the values below must be the exact targets,
    // not extrapolated ones.
    app->advance(600);
    EXPECT_DOUBLE_EQ(box->x, 100);
    EXPECT_DOUBLE_EQ(box->y, 50);
    EXPECT_DOUBLE_EQ(box->xScale, 2);
    EXPECT_DOUBLE_EQ(box->yScale, 3);
    EXPECT_DOUBLE_EQ(box->rotation, 90);
    EXPECT_DOUBLE_EQ(box->alpha, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(app->tweens().activeCount(), 0u);
}

// Three ways to stop a tween: by its handle, through its object, and by removing the object from
// the display. None has run a frame yet, so the positions must still be 0 after a wait five times
// the duration.
TEST_F(TweensTest, CancelledOrRemovedNeverCompletes) {
    int done = 0;
    auto other = app->display().newRect(nullptr, 10, 10);
    const TweenId a = app->tweens().to(box, {.x = 100}, {.timeMs = 100, .onComplete = [&] { ++done; }});
    app->tweens().to(box, {.y = 100}, {.timeMs = 100, .onComplete = [&] { ++done; }});
    app->tweens().to(other, {.x = 100}, {.timeMs = 100, .onComplete = [&] { ++done; }});
    app->tweens().cancel(a);
    app->tweens().cancelAll(*box);
    other->removeSelf();
    app->advance(500);
    EXPECT_EQ(done, 0);
    EXPECT_DOUBLE_EQ(box->x, 0);
    EXPECT_DOUBLE_EQ(other->x, 0);
    EXPECT_EQ(app->tweens().activeCount(), 0u);
}

TEST_F(TweensTest, PauseHoldsTheTweenWhereItIs) {
    const TweenId id = app->tweens().to(box, {.x = 100}, {.timeMs = 1000});
    app->runFrame();
    app->advance(500);
    app->tweens().pause(id);
    const double held = box->x;
    // Time spent paused must not count: 500 ms before the pause and 400 ms after make 900 of 1000,
    // so x is still short of 100. The last 200 ms carry it over the end.
    app->advance(5000);
    EXPECT_DOUBLE_EQ(box->x, held);
    app->tweens().resume(id);
    app->advance(400);
    EXPECT_LT(box->x, 100);
    app->advance(200);
    EXPECT_DOUBLE_EQ(box->x, 100);
}

TEST_F(TweensTest, ACompletionMayChainTheNextTween) {
    app->tweens().to(box, {.x = 100},
                     {.timeMs = 100, .onComplete = [&] { app->tweens().to(box, {.x = 0}, {.timeMs = 100}); }});
    // The chained tween is made in this frame but its clock has not moved on, so x is still
    // exactly 100. A longer wait here would already show it on the way back to 0.
    app->advance(110);  // the frame that ends the first tween
    EXPECT_DOUBLE_EQ(box->x, 100);
    app->advance(300);
    EXPECT_DOUBLE_EQ(box->x, 0);
}

// With less motion every kind of movement keeps its object at its start
// values, fades it out and shows its end values on the frame the movement
// would have ended, and completes there.
TEST(LessMotionTest, HoldsStillAndFadesOverToTheEnd) {
    using Start = std::function<void(Tweens&, const DisplayObjectPtr&, std::function<void()>)>;
    // The arc starts at {0, 0}, where the box already stands, so taking up its start position does
    // not count as a change of pose. The delayed case must include its delay in the time to
    // completion.
    const std::pair<const char*, Start> cases[] = {
        {"slide",
         [](Tweens& t, auto& o, auto done) { t.to(o, {.x = 100, .y = 40}, {.timeMs = 500, .onComplete = done}); }},
        {"grow",
         [](Tweens& t, auto& o, auto done) {
             t.to(o, {.xScale = 3, .yScale = 3}, {.timeMs = 300, .easing = Easing::OutBack, .onComplete = done});
         }},
        {"turn", [](Tweens& t, auto& o, auto done) { t.to(o, {.rotation = 45}, {.timeMs = 100, .onComplete = done}); }},
        {"delayed", [](Tweens& t, auto& o,
                       auto done) { t.to(o, {.x = 100}, {.timeMs = 400, .delayMs = 300, .onComplete = done}); }},
        {"arc",
         [](Tweens& t, auto& o, auto done) {
             t.arc(o, {.from = {0, 0}, .to = {100, 40}, .height = 80, .timeMs = 600, .onComplete = done});
         }},
    };
    struct Seen {
        std::vector<std::vector<double>> poses;  // each change of place, scale or turn
        // Holds one entry fewer than poses: entry i is the alpha just before the step to poses[i +
        // 1].
        std::vector<double> alphaBeforeChange;
        double lastAlpha = 1;
        long frames = 0;  // from making it to its completion
    };
    // Builds its own app for each run, so the moving and the still run share no state and their
    // frame counts can be compared. Reduced motion is set before the movement is made.
    auto watch = [](const Start& start, bool lessMotion) {
        auto app = testing::makeTestApp();
        auto box = app->display().newRect(nullptr, 10, 10);
        app->tweens().setReducedMotion(lessMotion);
        auto pose = [&] { return std::vector<double>{box->x, box->y, box->xScale, box->yScale, box->rotation}; };
        // The list begins with the start pose, so poses.back() is valid on the first frame.
        Seen seen{{pose()}};
        bool done = false;
        start(app->tweens(), box, [&] { done = true; });
        // The cap of 200 frames ends the loop even if the completion never comes.
        while (!done && seen.frames < 200) {
            // Read before the frame runs, because the frame that changes the pose also brings the
            // alpha back to 1.
            const double alphaBefore = box->alpha;
            app->runFrame();
            ++seen.frames;
            if (pose() == seen.poses.back()) continue;
            seen.poses.push_back(pose());
            seen.alphaBeforeChange.push_back(alphaBefore);
        }
        seen.lastAlpha = box->alpha;
        return seen;
    };
    for (const auto& [what, start] : cases) {
        SCOPED_TRACE(what);
        const Seen moving = watch(start, false);
        const Seen still = watch(start, true);
        EXPECT_GT(moving.poses.size(), 3u) << "it does move without less motion";
        // Must stop the test on failure: two poses guarantee the single alphaBeforeChange entry
        // read below.
        ASSERT_EQ(still.poses.size(), 2u) << "one step from start to end";
        EXPECT_EQ(still.poses.back(), moving.poses.back()) << "the same end";
        EXPECT_LT(still.alphaBeforeChange[0], 0.2) << "faded out before it changes";
        EXPECT_DOUBLE_EQ(still.lastAlpha, 1);
        EXPECT_EQ(still.frames, moving.frames) << "completes when the movement does";
    }
}

TEST_F(TweensTest, LessMotionLeavesFadesAloneAndEveryMoveEndsSeen) {
    app->tweens().setReducedMotion(true);
    box->alpha = 0;
    app->tweens().to(box, {.alpha = 1}, {.timeMs = 1000});
    app->runFrame();
    app->advance(500);
    EXPECT_NEAR(box->alpha, 0.5, 0.02);
    app->advance(600);

    const TweenId move = app->tweens().to(box, {.x = 100}, {.timeMs = 1000});
    app->runFrame();
    app->advance(900);  // in the fade
    EXPECT_LT(box->alpha, 1);
    // Cancelling in the middle of the fade must give back the object's own alpha, while x stays at
    // its start value because the move was only held, never partly applied.
    app->tweens().cancel(move);
    EXPECT_DOUBLE_EQ(box->alpha, 1);
    EXPECT_DOUBLE_EQ(box->x, 0);

    // A second move that starts while the first fades the object out.
    app->tweens().to(box, {.x = 100}, {.timeMs = 1000});
    app->runFrame();
    app->advance(900);
    ASSERT_LT(box->alpha, 1);
    // The box is dim at this moment. The second move must not take that dimmed alpha for the
    // object's own, or the box would stay faint after both have ended.
    app->tweens().to(box, {.y = 100}, {.timeMs = 1000});
    app->advance(1200);
    EXPECT_DOUBLE_EQ(box->alpha, 1);
    EXPECT_DOUBLE_EQ(box->x, 100);
    EXPECT_DOUBLE_EQ(box->y, 100);
}

TEST(ArcPathTest, JumpDropAndRiseToAHigherTarget) {
    // Jump: level start and end, highest h above at half time.
    ArcOptions jump{{0, 500}, {300, 500}, 100, 1000, {}};
    // y grows downwards, so a height of 100 above 500 is 400.
    EXPECT_DOUBLE_EQ(arcY(jump, 0), 500);
    EXPECT_DOUBLE_EQ(arcY(jump, 0.5), 400);
    EXPECT_DOUBLE_EQ(arcY(jump, 1), 500);
    // Drop with no rise: y = B.y + d s^2.
    ArcOptions drop{{0, 500}, {0, 700}, 0, 500, {}};
    // With d = 200 and s = 0.5, y = 500 + 200 * 0.25 = 550.
    EXPECT_DOUBLE_EQ(arcY(drop, 0.5), 550);
    EXPECT_DOUBLE_EQ(arcY(drop, 1), 700);
    // A target above the start: reached at the top of the arc.
    ArcOptions up{{0, 700}, {0, 500}, 0, 500, {}};
    EXPECT_NEAR(arcY(up, 1), 500, 1e-9);
    EXPECT_GT(arcY(up, 0.99), arcY(up, 1));
}

TEST_F(TweensTest, ArcEndsExactlyAtItsEndAndCompletes) {
    bool done = false;
    // A turn other than zero shows that the arc leaves the object with the rotation it had, not
    // with 0.
    box->rotation = 30;
    app->tweens().arc(box, {{0, 800}, {400, 800}, 200, 1000, [&] { done = true; }});
    app->runFrame();  // starts the arc's clock
    EXPECT_DOUBLE_EQ(box->x, 0);
    EXPECT_DOUBLE_EQ(box->y, 800);
    app->advance(500);
    EXPECT_NEAR(box->y, 600, 1);
    EXPECT_NEAR(box->x, 200, 1);
    app->advance(520);
    EXPECT_TRUE(done);
    EXPECT_DOUBLE_EQ(box->x, 400);
    EXPECT_DOUBLE_EQ(box->y, 800);
    EXPECT_DOUBLE_EQ(box->rotation, 30);
}

TEST_F(TweensTest, ADroppedTweenSetCancelsWhatItStartedAndNothingElse) {
    int done = 0;
    auto other = app->display().newRect(nullptr, 10, 10);
    app->tweens().to(other, {.x = 100}, {.timeMs = 200, .onComplete = [&] { ++done; }});
    {
        // The inner scope ends the set's life while two of its tweens still run, and its
        // destructor has to cancel them.
        TweenSet visit(app->tweens());
        visit.to(box, {.x = 100}, {.timeMs = 50, .onComplete = [&] { ++done; }});  // over before the drop
        visit.to(box, {.y = 100}, {.timeMs = 1000, .onComplete = [&] { ++done; }});
        visit.arc(box, {{0, 0}, {300, 0}, 100, 1000, [&] { ++done; }});
        const TweenId cancelled = visit.to(box, {.alpha = 0}, {.timeMs = 1000});
        visit.cancel(cancelled);
        EXPECT_FALSE(app->tweens().isActive(cancelled));
        app->advance(100);
        EXPECT_EQ(done, 1);
        // Left in the set are the y move and the arc, since one tween is over and one was
        // cancelled. The tween on the other object makes three in the app.
        EXPECT_EQ(visit.activeCount(), 2u);
        EXPECT_EQ(app->tweens().activeCount(), 3u);
    }
    EXPECT_EQ(app->tweens().activeCount(), 1u);
    // The y move and the arc both write y, so the value is recorded rather than predicted. The
    // 1000 ms that follow would have finished either of them.
    const double yWhenDropped = box->y;
    app->advance(1000);
    EXPECT_EQ(done, 2);  // the first of the set and the one outside it
    EXPECT_DOUBLE_EQ(box->y, yWhenDropped);
    EXPECT_DOUBLE_EQ(box->alpha, 1);
    EXPECT_DOUBLE_EQ(other->x, 100);
}

TEST_F(TweensTest, AStaleHandleIsReportedAndATweenThatIsOverIsNot) {
    // A separate manager with its own numbering. Its third tween gets handle 3, while the app's
    // manager has handed out none yet, so the number is unknown there.
    Tweens other{app->clock()};
    other.to(box, {.x = 5}, {});
    other.to(box, {.x = 5}, {});
    const TweenId foreign = other.to(box, {.x = 5}, {});  // app->tweens() never gave out that number
    using testing::expectStaleUseReported;
    expectStaleUseReported([&] { app->tweens().pause({}); }, "tweens: pause with stale handle 0, ignored");
    expectStaleUseReported([&] { app->tweens().resume(foreign); }, "tweens: resume with stale handle 3, ignored");

    const TweenId completed = app->tweens().to(box, {.x = 100}, {.timeMs = 50});
    const TweenId cancelled = app->tweens().to(box, {.y = 100}, {.timeMs = 50});
    app->tweens().cancel(cancelled);
    app->advance(200);
    // These handles were really given out, so using them late is ordinary and must stay silent.
    // The calls must also have no effect: resuming the cancelled tween leaves y at 0.
    for (TweenId over : {completed, cancelled}) {
        testing::expectQuiet([&] {
            app->tweens().pause(over);
            app->tweens().resume(over);
            app->tweens().cancel(over);
        });
    }
    EXPECT_DOUBLE_EQ(box->x, 100);
    EXPECT_DOUBLE_EQ(box->y, 0);
}

}  // namespace
}  // namespace engine
