/*
 * Checks the display tree through a whole test app: loading pictures, placing objects through
 * nested groups, layer order, removal, lookup by tag or path, and sprite playback. Objects made
 * with a null parent are looked up from the display's stage, and those made with a group take on
 * its transform, visibility and removal. Positions are compared in content coordinates, after the
 * parents' transforms. Sprites move on only when `display.update` is given milliseconds, so their
 * frames can be read step by step.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/display/find.h"
#include "test_app.h"

namespace engine {
namespace {

// `display` refers into the app, so `app` has to be declared first and live as long.
struct DisplayTest : ::testing::Test {
    std::unique_ptr<App> app = testing::makeTestApp();
    Display& display = app->display();
};

TEST_F(DisplayTest, ImagesKnowTheirPathAndSize) {
    auto image = display.newImage(nullptr, "pic/red.png");
    EXPECT_TRUE(image->isLoaded());
    EXPECT_EQ(image->path(), "pic/red.png");
    EXPECT_DOUBLE_EQ(image->width(), 40);
    EXPECT_DOUBLE_EQ(image->height(), 20);

    // Capturing starts after the good picture is loaded, so the single line counted belongs to the
    // missing one.
    log::Capture capture;
    auto missing = display.newImage(nullptr, "pic/none.png");
    EXPECT_FALSE(missing->isLoaded());
    EXPECT_EQ(missing->width(), 0);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find("IMAGE: cannot load 'pic/none.png'"), std::string::npos);
}

TEST_F(DisplayTest, GroupsComposeMirroringScaleAndRotation) {
    auto outer = display.newGroup();
    outer->x = 500;
    outer->y = 400;
    outer->xScale = -1;  // mirrored: a child to the right appears on the left
    auto inner = display.newGroup(outer.get());
    inner->rotation = 90;
    inner->xScale = inner->yScale = 2;
    auto box = display.newRect(inner.get(), 10, 10);
    box->x = 20;

    // Through the inner group (x2, turned clockwise) 20 right becomes 40 down,
    // then the mirror leaves x alone and the outer offset moves it.
    const Point at = box->localToContent({0, 0});
    EXPECT_NEAR(at.x, 500, 1e-9);
    EXPECT_NEAR(at.y, 440, 1e-9);

    auto side = display.newRect(outer.get(), 10, 10);
    side->x = 100;
    EXPECT_NEAR(side->localToContent({0, 0}).x, 400, 1e-9);
    // The mirror puts the centre at 500 - 100 = 400, and the box reaches 5 to each side. The
    // bounds stay in order, smaller x first, though the mirror swaps the left and right edges.
    const Bounds b = side->contentBounds();
    EXPECT_NEAR(b.xMin, 395, 1e-9);
    EXPECT_NEAR(b.xMax, 405, 1e-9);
    // A point and its way back agree.
    const Point back = side->contentToLocal(side->localToContent({3, -4}));
    EXPECT_NEAR(back.x, 3, 1e-9);
    EXPECT_NEAR(back.y, -4, 1e-9);
}

TEST_F(DisplayTest, AnchorsPlaceTheBox) {
    auto r = display.newRect(nullptr, 100, 50);
    // Anchor 0 puts x at the left edge, so the box runs from 10 to 110, and anchor 1 puts y at the
    // bottom edge, so it runs from 50 to 100.
    r->anchorX = 0;
    r->anchorY = 1;
    r->x = 10;
    r->y = 100;
    const Bounds b = r->contentBounds();
    EXPECT_DOUBLE_EQ(b.xMin, 10);
    EXPECT_DOUBLE_EQ(b.xMax, 110);
    EXPECT_DOUBLE_EQ(b.yMin, 50);
    EXPECT_DOUBLE_EQ(b.yMax, 100);
}

TEST_F(DisplayTest, LayerOrderAndRemoval) {
    auto g = display.newGroup();
    auto a = display.newRect(g.get(), 1, 1);
    auto b = display.newRect(g.get(), 1, 1);
    auto c = display.newRect(g.get(), 1, 1);
    // Index 0 is the back and the highest index the front: a, b, c becomes b, c, a here and c, b,
    // a after `toBack`.
    a->toFront();
    EXPECT_EQ(g->indexOf(a.get()), 2);
    c->toBack();
    EXPECT_EQ(g->indexOf(c.get()), 0);
    EXPECT_EQ(g->indexOf(b.get()), 1);

    auto child = display.newRect(g.get(), 1, 1);
    g->removeSelf();
    EXPECT_TRUE(g->isRemoved());
    EXPECT_TRUE(child->isRemoved());
    EXPECT_EQ(display.stage().indexOf(g.get()), -1);
    EXPECT_FALSE(child->isShown());
}

TEST_F(DisplayTest, MovingToAnotherGroupIsNotRemoval) {
    auto first = display.newGroup();
    auto second = display.newGroup();
    auto r = display.newRect(first.get(), 1, 1);
    // `insert` takes the object out of its old group itself, with no `removeSelf` first, which
    // would mark it as removed.
    second->insert(r);
    EXPECT_EQ(r->parent(), second.get());
    EXPECT_EQ(first->numChildren(), 0u);
    EXPECT_FALSE(r->isRemoved());
}

TEST_F(DisplayTest, FindByTagOrPicturePath) {
    auto a = display.newImage(nullptr, "pic/red.png");
    a->value = "img_a";
    auto hiddenGroup = display.newGroup();
    hiddenGroup->isVisible = false;
    auto b = display.newImage(hiddenGroup.get(), "pic/red.png");
    b->value = "img_a";
    // A plain name is matched with `value`, one starting with "@" with the picture's path.
    // `findObjects` also returns what is hidden.
    EXPECT_EQ(findObjects(display.stagePtr(), "img_a").size(), 2u);
    EXPECT_EQ(findObjects(display.stagePtr(), "@pic/red.png").size(), 2u);
    // b is later (on top) but its group is hidden.
    EXPECT_EQ(findTopmostShown(display.stagePtr(), "img_a"), a);
}

TEST_F(DisplayTest, SpritesPlayForwardBounceAndStopAfterTheirLoops) {
    SpriteSheet sheet{"pic/sheet.png", 10, 10, 4};
    SpriteSequence walk;
    walk.name = "walk";
    walk.start = 1;
    walk.count = 4;
    // Four frames in 400 ms make each update of 100 one frame. After its single loop the sprite
    // stops and stays on frame 4 instead of going back to 1.
    walk.timeMs = 400;
    walk.loopCount = 1;
    SpriteSequence bounce;
    bounce.name = "bounce";
    bounce.frames = {1, 2, 3};
    bounce.timeMs = 300;
    bounce.direction = LoopDirection::Bounce;
    auto s = display.newSprite(nullptr, sheet, {walk, bounce});
    EXPECT_DOUBLE_EQ(s->width(), 10);

    s->play();
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        seen.push_back(s->sheetFrame());
        display.update(100);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 4, 4}));
    EXPECT_FALSE(s->isPlaying());

    s->setSequence("bounce");
    s->play();
    seen.clear();
    for (int i = 0; i < 7; ++i) {
        seen.push_back(s->sheetFrame());
        display.update(100);
    }
    // The end frames are shown once at each turn, so a full round is the four steps 1, 2, 3, 2.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 2, 1, 2, 3}));

    s->pause();
    const int held = s->sheetFrame();
    display.update(1000);
    EXPECT_EQ(s->sheetFrame(), held);
}

}  // namespace
}  // namespace engine
