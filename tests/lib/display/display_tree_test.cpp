/*
 * Checks that the wrappers in lib::display and the engine objects they hold stay in step while
 * they are inserted, reordered, anchored and removed. The tests act through a wrapper and then
 * look at both sides: the container's own child list and the engine group's children, which may
 * differ in order. The events sent on the way matter too, with their sequence and whether the
 * change has already happened when they arrive.
 */
#include <gtest/gtest.h>

#include "lib/display/group.h"
#include "lib/display/image.h"
#include "lib/display/text_object.h"
#include "lib/events/display_object_event.h"
#include "stage_fixture.h"

namespace lib::display {
namespace {

using events::DisplayObjectEvent;
using events::Event;

struct DisplayTreeTest : testing::StageTest {
    // The picture is 40 by 20, is placed by its centre and stays outside any group until a test
    // inserts it.
    ImagePtr picture(double x = 0, double y = 0) { return Image::create(*stage, "pic/red.png", x, y); }
};

TEST_F(DisplayTreeTest, ParentIsTheStageUntilInsertedAndNoneOnceRemoved) {
    auto img = picture();
    EXPECT_EQ(img->parent(), stage.get());
    auto group = Group::create(*stage);
    group->insert(img);
    EXPECT_EQ(img->parent(), group.get());
    EXPECT_EQ(img->factoryObject()->parent(), group->group().get());

    std::vector<DisplayObjectContainer*> removedFrom;
    // The event names the container the object has left. A single entry shows that the second
    // removeSelf sends nothing.
    img->addEventListener(
        DisplayObjectEvent::REMOVED,
        events::listenerOf<DisplayObjectEvent>([&](DisplayObjectEvent& e) { removedFrom.push_back(e.container); }));
    img->removeSelf();
    img->removeSelf();  // the second time does nothing
    EXPECT_EQ(removedFrom, (std::vector<DisplayObjectContainer*>{group.get()}));
    EXPECT_EQ(img->parent(), nullptr);
    EXPECT_TRUE(img->isRemoved());
    EXPECT_TRUE(img->factoryObject()->isRemoved());
    EXPECT_EQ(group->numChildren(), 0);
}

// Positions count from 1, so c at 1 gives c, a, b, and position 4 of three children gives nullptr.
// The engine still draws in order of insertion: a, b, c.
TEST_F(DisplayTreeTest, InsertAtChangesTheListButNotTheDrawingOrder) {
    auto group = Group::create(*stage);
    auto a = picture(), b = picture(), c = picture();
    group->insert(a);
    group->insert(b);
    group->insertAt(1, c);
    EXPECT_EQ(group->getChildList(), (std::vector<DisplayObjectPtr>{c, a, b}));
    EXPECT_EQ(group->getChildAt(1), c);
    EXPECT_EQ(group->getChildAt(4), nullptr);
    const auto& drawn = group->group()->children();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn.back(), c->factoryObject());  // on top all the same
}

TEST_F(DisplayTreeTest, AChildBelongsToOneListAndReinsertingMovesIt) {
    auto first = Group::create(*stage), second = Group::create(*stage);
    auto a = picture(), b = picture();
    first->insert(a);
    first->insert(b);
    second->insert(a);
    EXPECT_EQ(first->getChildList(), (std::vector<DisplayObjectPtr>{b}));
    EXPECT_EQ(second->getChildList(), (std::vector<DisplayObjectPtr>{a}));
    second->insert(b);
    second->insert(a);  // again into the same container: to the end, once
    EXPECT_EQ(second->getChildList(), (std::vector<DisplayObjectPtr>{b, a}));
    EXPECT_EQ(first->numChildren(), 0);
}

// Removal goes depth first, so a is told before inner, although the call was made on outer.
TEST_F(DisplayTreeTest, RemovingAContainerRemovesItsChildrenFirst) {
    auto outer = Group::create(*stage), inner = Group::create(*stage);
    auto a = picture();
    inner->insert(a);
    outer->insert(inner);
    std::vector<std::string> order;
    a->addEventListener(DisplayObjectEvent::REMOVED, events::makeListener([&](Event&) { order.push_back("a"); }));
    inner->addEventListener(DisplayObjectEvent::REMOVED,
                            events::makeListener([&](Event&) { order.push_back("inner"); }));
    outer->removeSelf();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "inner"}));
    EXPECT_TRUE(a->isRemoved());
}

TEST_F(DisplayTreeTest, ToFrontAndToBackTellFirstThenMove) {
    auto group = Group::create(*stage);
    auto a = picture(), b = picture();
    group->insert(a);
    group->insert(b);
    std::vector<std::string> heard;
    // The event goes out before the move, so a listener still finds b in front; swapping the two
    // steps would fail here.
    a->addEventListener(Event::TO_FRONT, events::makeListener([&](Event& e) {
                            heard.push_back(e.name);
                            EXPECT_EQ(group->group()->children().back(), b->factoryObject());  // not moved yet
                        }));
    a->toFront();
    EXPECT_EQ(group->group()->children().back(), a->factoryObject());
    a->addEventListener(Event::TO_BACK, events::makeListener([&](Event& e) { heard.push_back(e.name); }));
    a->toBack();
    EXPECT_EQ(group->group()->children().front(), a->factoryObject());
    EXPECT_EQ(heard, (std::vector<std::string>{"toFront", "toBack"}));
}

TEST_F(DisplayTreeTest, AMissingChildPrintsAndAGroupTakesPlainEngineObjects) {
    auto group = Group::create(*stage);
    engine::log::Capture capture;
    // A null child is reported and ignored. The argument number differs because insertAt takes the
    // position first.
    group->insert(nullptr);
    group->insertAt(1, nullptr);
    EXPECT_EQ(
        capture.lines(),
        (std::vector<std::string>{
            "ERROR: Bad argument #1 to function 'insert' (expect: DisplayObject, got: nil) on " + group->text() + " .",
            "ERROR: Bad argument #2 to function 'insertAt' (expect: DisplayObject, got: nil) on " + group->text() +
                " .",
        }));
    auto rect = app->display().newRect(nullptr, 10, 10);
    // An engine object without a wrapper goes into the engine group alone, so numChildren, which
    // counts wrappers, stays 0.
    group->factoryInsert(rect);
    EXPECT_EQ(rect->parent(), group->group().get());
    EXPECT_EQ(group->numChildren(), 0);
}

TEST_F(DisplayTreeTest, CommonPropertiesGoToTheWrappedObject) {
    auto img = picture(30, 40);
    img->setScale(2);
    img->setRotation(90);
    img->setAlpha(0.5);
    img->setVisible(false);
    const auto& o = *img->factoryObject();
    EXPECT_EQ(o.x, 30);
    EXPECT_EQ(o.y, 40);
    EXPECT_EQ(o.xScale, 2);
    EXPECT_EQ(o.rotation, 90);
    EXPECT_EQ(o.alpha, 0.5);
    EXPECT_FALSE(o.isVisible);
    EXPECT_EQ(img->width(), 40);  // its own size, before scaling
    EXPECT_EQ(img->height(), 20);
}

TEST_F(DisplayTreeTest, AnchoringKeepsTheObjectInPlaceForPicturesAndGroups) {
    auto img = picture(100, 100);  // 40 x 20 around its centre
    // Scaled by 2 the picture is 80 wide around x 100, so its left edge is 100 - 40 = 60 and its
    // top 100 - 10 = 90. Changing the anchor rewrites x and y to that corner, and the picture does
    // not move.
    img->setXScale(2);
    img->setAnchor(0, 0);
    EXPECT_DOUBLE_EQ(img->x(), 60);
    EXPECT_DOUBLE_EQ(img->y(), 90);
    EXPECT_DOUBLE_EQ(img->factoryObject()->contentBounds().xMin, 60);

    auto group = Group::create(*stage);
    group->insert(picture());  // a box from (-20, -10) to (20, 10)
    group->setAnchor(0, 0);
    EXPECT_DOUBLE_EQ(group->x(), -20);
    // With the corner as its reference, position 0 puts the left edge at 0. The box begins 20 left
    // of the group's origin, so the engine group has to stand at 20.
    group->setPosition(0, 0);
    EXPECT_DOUBLE_EQ(group->factoryObject()->x, 20);
    EXPECT_DOUBLE_EQ(group->width(), 40);
}

// Unlike pictures, which are placed by their centre, text has bounds that begin at 50, 60 whatever
// its measured size.
TEST_F(DisplayTreeTest, TextIsPlacedByItsTopLeftCorner) {
    auto label = TextObject::create(*stage, "Hello", 50, 60, 30, graphics::Color(255, 0, 0));
    const engine::Bounds b = label->factoryObject()->contentBounds();
    EXPECT_DOUBLE_EQ(b.xMin, 50);
    EXPECT_DOUBLE_EQ(b.yMin, 60);
    EXPECT_EQ(label->textObject()->style().fontSize, 30);
    EXPECT_EQ(label->textObject()->color.g, 0);
    EXPECT_EQ(label->getText(), "Hello");
}

// The listener holds the image it is registered on, a cycle of shared pointers that would keep
// both alive. removeSelf drops the listeners, so the late event reaches nobody and the image
// expires at the end of the block.
TEST_F(DisplayTreeTest, ARemovedObjectForgetsItsListenersSoTheyCannotKeepIt) {
    std::weak_ptr<Image> watch;
    int heard = 0;
    {
        auto img = picture();
        watch = img;
        img->addEventListener(Event::CHANGED, events::makeListener([img, &heard](Event&) { ++heard; }));
        img->removeSelf();
        Event late(Event::CHANGED);
        img->dispatchEvent(late);
    }
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace lib::display
