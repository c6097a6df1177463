/*
 * Checks that the physics world and the circles on the display stay in step. Frames run by the app
 * advance the world, which moves the circles, while a circle that is moved by hand or removed
 * takes its body along. Touches reach drag() through each circle's handler. The tests also cover
 * walls, pausing, repeatable results and handles whose body is gone.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include "stale_use.h"
#include "test_app.h"

namespace engine {
namespace {

constexpr CircleBodyOptions FRUIT{
    .radius = 25, .density = 10, .friction = 0.3, .bounce = 0.5, .fixedRotation = true, .linearDamping = 10};

// The world hangs on the app's frames, so it is declared second and destroyed first.
struct PhysicsTest : ::testing::Test {
    std::unique_ptr<App> app = testing::makeTestApp();
    PhysicsWorld world{app->frames()};

    std::pair<CirclePtr, BodyId> fruit(double x, double y) {
        auto c = app->display().newCircle(nullptr, 25);
        c->x = x;
        c->y = y;
        const BodyId id = world.addCircle(c, FRUIT);
        c->setTouchHandler([this, c, id](const TouchEvent& e) { return world.drag(id, e, app->touches(), c); });
        return {c, id};
    }
    // A finger that drags from one point to another over `ms`, then holds there.
    void dragFinger(Point from, Point to, double ms, double holdMs) {
        app->touch(TouchPhase::Began, 1, from);
        // Rounded down to whole frames; a time shorter than one frame gives no Moved events at
        // all.
        const int steps = int(ms / FRAME_MS);
        for (int i = 1; i <= steps; ++i) {
            app->runFrame();
            // Runs up to exactly 1, so the last move lands on `to`. Half-way from 200 to 600, for
            // example, t is 0.5 and x is 400.
            const double t = double(i) / steps;
            app->touch(TouchPhase::Moved, 1, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        // Holding the finger still gives the body time to catch up before the drag ends.
        app->advance(holdMs);
        app->touch(TouchPhase::Ended, 1, to);
    }
};

TEST_F(PhysicsTest, ABodyAtRestStaysAndItsObjectFollowsTheBody) {
    auto [c, id] = fruit(200, 300);
    app->advance(1000);
    EXPECT_NEAR(c->x, 200, 1e-3);
    EXPECT_NEAR(c->y, 300, 1e-3);
    world.setPosition(id, {400, 500});
    // setPosition() moves the circle at once, with no frame in between.
    EXPECT_DOUBLE_EQ(c->x, 400);
    // Moving the object by hand takes the body along.
    c->x = 600;
    // A change made on the circle reaches the body only during a frame.
    app->runFrame();
    EXPECT_NEAR(world.position(id).x, 600, 1e-3);
}

TEST_F(PhysicsTest, DragPullsTheBodyToTheFingerAndPushesOthers) {
    auto [dragged, id] = fruit(200, 600);
    auto [other, otherId] = fruit(400, 600);
    dragFinger({200, 600}, {600, 600}, 500, 500);
    EXPECT_NEAR(dragged->x, 600, 5);
    EXPECT_NEAR(dragged->y, 600, 5);
    // Circles of radius 25 touch at a distance of 50, so with one at 600 the other ends near 650
    // or beyond; 630 leaves some slack.
    EXPECT_GT(other->x, 600 + 30);  // shoved aside along the way
    EXPECT_FALSE(world.isDragged(id));
    EXPECT_EQ(app->touches().focus(1), nullptr);
}

TEST_F(PhysicsTest, AWallStopsADraggedBody) {
    world.addStaticRect(500, 0, 10, 1280);
    auto [dragged, id] = fruit(300, 600);
    dragFinger({300, 600}, {800, 600}, 300, 500);
    // The finger goes on to 800, but a circle of radius 25 meets the wall with its centre near
    // 475. The bound of 480 allows a little overlap.
    EXPECT_LT(dragged->x, 500 - 20);
}

TEST_F(PhysicsTest, RemovingTheObjectRemovesItsBody) {
    auto [c, id] = fruit(200, 300);
    world.addStaticRect(0, 0, 10, 10);
    // The static rectangle counts as a body too, so the later count of 1 shows that only the
    // circle's body went.
    EXPECT_EQ(world.bodyCount(), 2u);
    c->removeSelf();
    app->runFrame();
    EXPECT_FALSE(world.isValid(id));
    EXPECT_EQ(world.bodyCount(), 1u);
}

TEST_F(PhysicsTest, PausedWorldStandsStill) {
    auto [dragged, id] = fruit(200, 600);
    // Frames and touches still go on; only the world stands still.
    world.setPaused(true);
    dragFinger({200, 600}, {600, 600}, 300, 300);
    EXPECT_NEAR(dragged->x, 200, 1e-3);
}

TEST(PhysicsDeterminismTest, SameInputsGiveTheSamePositions) {
    // Each call builds its own app and world, so nothing carries over from the first run to the
    // second.
    auto play = [] {
        auto app = testing::makeTestApp();
        PhysicsWorld world(app->frames());
        world.addStaticRect(0, 0, 960, 10);
        std::vector<BodyId> ids;
        std::vector<CirclePtr> circles;
        for (int i = 0; i < 10; ++i) {
            auto c = app->display().newCircle(nullptr, 25);
            c->x = 100 + 60 * i;
            // The rows lie at y 100, 140 and 180. Neighbours are 60 apart in x, more than the
            // diameter of 50, so no circles overlap at the start.
            c->y = 100 + (i % 3) * 40;
            circles.push_back(c);
            ids.push_back(world.addCircle(c, FRUIT));
        }
        auto first = circles[0];
        first->setTouchHandler(
            [&, first](const TouchEvent& e) { return world.drag(ids[0], e, app->touches(), first); });
        app->touch(TouchPhase::Began, 1, {100, 100});
        for (int f = 0; f < 60; ++f) {
            app->runFrame();
            // The finger sweeps from x 100 to 690 through the other circles, so many collisions
            // feed into the result.
            app->touch(TouchPhase::Moved, 1, {100 + 10.0 * f, 120});
        }
        app->touch(TouchPhase::Ended, 1, {700, 120});
        app->advance(500);
        std::vector<double> out;
        for (const auto& c : circles) out.insert(out.end(), {c->x, c->y});
        return out;
    };
    // Compared without a tolerance: the doubles must be equal, not merely close.
    EXPECT_EQ(play(), play());
}

TEST_F(PhysicsTest, AStaleBodyHandleIsReportedAndChangesNothing) {
    auto [removed, removedId] = fruit(200, 300);
    auto [gone, goneId] = fruit(400, 300);
    auto [kept, keptId] = fruit(600, 300);
    world.removeBody(removedId);
    gone->removeSelf();
    app->runFrame();  // the world drops the body of a removed object
    using testing::expectStaleUseReported;
    // Three ways to hold a dead handle: the body was removed, its object was removed, or no body
    // was ever assigned.
    for (BodyId stale : {removedId, goneId, BodyId{}}) {
        const std::string handle = std::to_string(stale.value);
        expectStaleUseReported(
            [&] {
                EXPECT_EQ(world.position(stale), (Point{0, 0}));
            },
            "physics: position with stale handle " + handle + ", ignored");
        expectStaleUseReported(
            [&] {
                world.setPosition(stale, {50, 50});
            },
            "physics: setPosition with stale handle " + handle + ", ignored");
        expectStaleUseReported(
            [&] {
                EXPECT_FALSE(world.drag(stale, {TouchPhase::Began, 1, 200, 300}, app->touches(), removed));
            },
            "physics: drag with stale handle " + handle + ", ignored");
    }
    // Shows that the setPosition() to 50 did not reach the circle of the removed body.
    EXPECT_DOUBLE_EQ(removed->x, 200);
    EXPECT_EQ(world.position(keptId).x, 600);
    EXPECT_EQ(world.bodyCount(), 1u);
    // Removing a body twice is allowed and prints nothing, unlike the calls above.
    testing::expectQuiet([&] { world.removeBody(removedId); });
}

}  // namespace
}  // namespace engine
