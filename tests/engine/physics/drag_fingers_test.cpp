// Several fingers on the physics drag: each finger keeps its own body, and a
// finger that lands on a body already held changes nothing.

#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "test_app.h"

namespace engine {
namespace {

constexpr CircleBodyOptions BALL{
    .radius = 25, .density = 10, .friction = 0.3, .bounce = 0.5, .fixedRotation = true, .linearDamping = 10};

// Touches take the full route here: app->touch() finds the circle, and its handler passes the
// event to world.drag(). The world is built from the app's frames, so it is declared after the app
// and destroyed before it.
struct DragFingersTest : ::testing::Test {
    std::unique_ptr<App> app = testing::makeTestApp();
    PhysicsWorld world{app->frames()};

    void SetUp() override { app->touches().setMultitouch(true); }

    std::pair<CirclePtr, BodyId> ball(double x, double y) {
        auto c = app->display().newCircle(nullptr, 25);
        c->x = x;
        c->y = y;
        const BodyId id = world.addCircle(c, BALL);
        c->setTouchHandler([this, c, id](const TouchEvent& e) { return world.drag(id, e, app->touches(), c); });
        return {c, id};
    }
    // Moves every given finger a step of `step` per frame for `frames` frames.
    void move(const std::vector<std::pair<int, Point*>>& fingers, Point step, int frames) {
        // Each frame runs before the fingers move. The points are changed through their pointers,
        // so the caller's points hold the final positions afterwards and can be used for the Ended
        // event.
        for (int f = 0; f < frames; ++f) {
            app->runFrame();
            for (auto [id, at] : fingers) {
                at->x += step.x;
                at->y += step.y;
                app->touch(TouchPhase::Moved, id, *at);
            }
        }
    }
};

TEST_F(DragFingersTest, TwoFingersDragTwoBodiesAtOnce) {
    auto [a, aId] = ball(200, 400);
    auto [b, bId] = ball(700, 400);
    Point fa{200, 400}, fb{700, 400};
    app->touch(TouchPhase::Began, 1, fa);
    app->touch(TouchPhase::Began, 2, fb);
    EXPECT_TRUE(world.isDraggedBy(aId, 1));
    EXPECT_TRUE(world.isDraggedBy(bId, 2));
    // 30 steps of 10 take both fingers from y 400 to 700; the 300 ms after it let the bodies catch
    // up.
    move({{1, &fa}, {2, &fb}}, {0, 10}, 30);
    app->advance(300);
    EXPECT_NEAR(a->y, 700, 5);
    EXPECT_NEAR(b->y, 700, 5);
    app->touch(TouchPhase::Ended, 1, fa);
    EXPECT_FALSE(world.isDragged(aId));
    EXPECT_TRUE(world.isDraggedBy(bId, 2)) << "lifting one finger leaves the other's drag alone";
}

TEST_F(DragFingersTest, AThirdFingerOnAHeldBodyNeitherStealsNorEndsTheDrag) {
    auto [a, aId] = ball(300, 400);
    Point finger{300, 400};
    app->touch(TouchPhase::Began, 1, finger);
    // A palm lands on the same body, pulls away and is lifted.
    app->touch(TouchPhase::Began, 3, {305, 405});
    EXPECT_FALSE(world.isDraggedBy(aId, 3));
    // A refused drag also leaves the finger without a focus, so its later events do not reach the
    // ball.
    EXPECT_EQ(app->touches().focus(3), nullptr);
    Point palm{305, 405};
    // 20 steps of 10 take the first finger from x 300 to 500, where the body is expected.
    move({{1, &finger}, {3, &palm}}, {10, 0}, 20);
    app->touch(TouchPhase::Ended, 3, palm);
    EXPECT_TRUE(world.isDraggedBy(aId, 1));
    app->advance(300);
    EXPECT_NEAR(a->x, 500, 5) << "the body follows the first finger only";
    EXPECT_NEAR(a->y, 400, 5);
}

TEST_F(DragFingersTest, LetGoEndsTheDragAndFreesTheFinger) {
    auto [a, aId] = ball(300, 400);
    app->touch(TouchPhase::Began, 1, {300, 400});
    ASSERT_EQ(app->touches().focus(1), a);
    // Ends the drag from code while the finger is still down. The touches are passed in so that
    // the finger's focus is released along with the body.
    world.letGo(aId, app->touches());
    EXPECT_FALSE(world.isDragged(aId));
    EXPECT_EQ(app->touches().focus(1), nullptr);
    // The finger is now 300 away, so a drag still in force would show clearly.
    app->touch(TouchPhase::Moved, 1, {600, 400});
    app->advance(300);
    EXPECT_NEAR(a->x, 300, 1) << "the finger no longer pulls it";
}

}  // namespace
}  // namespace engine
