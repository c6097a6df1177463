/*
 * Checks how a list lays out its items, follows a finger, flings on after the lift and springs
 * back from its ends. Tests fill the list, send touches and run frames, then compare scroll
 * position and velocity. Scroll positions run from 0 at the start down to a negative minimum, the
 * view's length less the content's. Slides of new items depend on the clock, so those tests
 * advance time before reading final places.
 */
#include "lib/ui/list_view.h"

#include "stage_fixture.h"

namespace lib::ui {
namespace {

using engine::TouchPhase;

struct ListViewTest : testing::StageTest {
    // A list 200 x 200 at (100, 100).
    ListViewPtr list = ListView::create(*stage, 100, 100, 200, 200);
    display::DivPtr item(double h = 50) { return display::Div::create(*stage, 0, 0, 200, h); }
    // Goes through addItemList, which sets the items in place at once, so no slide has to be
    // waited for.
    void fill(int count) {
        std::vector<display::DisplayObjectPtr> items;
        for (int i = 0; i < count; ++i) items.push_back(item());
        list->addItemList(items);
    }
    // Drags the finger from y0 by dy each frame, `steps` times, and lifts it.
    void drag(double y0, double dy, int steps) {
        // A frame runs after each move so that the list can measure speed per frame; the x of 200
        // lies inside the list's box.
        touch(TouchPhase::Began, 200, y0);
        for (int i = 1; i <= steps; ++i) {
            touch(TouchPhase::Moved, 200, y0 + dy * i);
            app->runFrame();
        }
        touch(TouchPhase::Ended, 200, y0 + dy * steps);
    }
};

TEST_F(ListViewTest, AShortListCannotScrollAndSpringsBackToTheTop) {
    fill(2);
    // Two items make 100 in a view of 200, so there is nothing to scroll.
    EXPECT_EQ(list->minScrollY(), 0);
    drag(150, 10, 5);
    EXPECT_GT(list->scrollY(), 30);  // it followed the finger past the end
    frames(60);
    EXPECT_NEAR(list->scrollY(), 0, 0.5);
    EXPECT_FALSE(list->isScrolling());
}

TEST_F(ListViewTest, AFlingSlowsByATenthEachFrameAndStopsAtTheFarEndByTheSpring) {
    fill(10);  // 500 high in a 200 view
    // 200 - 500 = -300: at that point the last item's end meets the view's end.
    EXPECT_EQ(list->minScrollY(), -300);
    drag(280, -4, 5);
    const double v0 = list->velocityY();
    // The finger moved -4 in each frame, so the velocity is in units per frame.
    EXPECT_DOUBLE_EQ(v0, -4);
    app->runFrame();
    EXPECT_DOUBLE_EQ(list->velocityY(), v0 * 0.9);
    app->runFrame();
    EXPECT_DOUBLE_EQ(list->velocityY(), v0 * 0.81);
    frames(200);
    EXPECT_NEAR(list->velocityY(), 0, 1e-3);
    // The drag alone brings the list to about -20. The fling adds at most 4 / (1 - 0.9) = 40 more,
    // so it stops well before the end at -300.
    EXPECT_LT(list->scrollY(), -20);
    EXPECT_GE(list->scrollY(), -300);

    drag(280, -40, 10);  // far past the bottom end
    frames(120);
    EXPECT_NEAR(list->scrollY(), -300, 0.5);
}

TEST_F(ListViewTest, ANewItemSlidesFromTheLastItemIntoPlaceBehindTheOthers) {
    fill(2);
    auto added = item();
    list->addItem(added);
    EXPECT_DOUBLE_EQ(added->y(), 50);  // where the last item stands
    // The first child is drawn lowest, so the new item comes out from beneath the others while it
    // slides.
    EXPECT_EQ(list->content()->group()->children().front(), added->factoryObject());
    EXPECT_FALSE(added->blockTouch());
    app->advance(150);
    // At 150 ms the item is still on its way from 50 to 100; at 350 ms it has arrived.
    EXPECT_GT(added->y(), 50);
    EXPECT_LT(added->y(), 100);
    app->advance(200);
    EXPECT_DOUBLE_EQ(added->y(), 100);
    EXPECT_EQ(list->length(), 3);
    EXPECT_EQ(list->getItemAt(3), added);

    auto first = item();
    // Positions count from 1. Inserting at 1 and then removing item 2 leaves the new first item,
    // one old one and `added`, whose place is again 2 x 50 = 100.
    list->addItemAt(1, first);
    EXPECT_DOUBLE_EQ(first->y(), 0);
    list->removeItemAt(2);
    app->advance(400);
    EXPECT_DOUBLE_EQ(added->y(), 100);
    EXPECT_EQ(list->length(), 3);
}

TEST_F(ListViewTest, AddItemListReportsEachBadElementAndKeepsTheRest) {
    engine::log::Capture capture;
    // The null is skipped and reported by its place counted from 1, so the second good item
    // becomes number 2 in the list.
    list->addItemList({item(), nullptr, item()});
    EXPECT_EQ(list->length(), 2);
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"ERROR: Calling 'addItemList()' on " + list->text() +
                                                         " failed. Element #2 in argument 'objList' is not an "
                                                         "AlignableObject."}));
    EXPECT_DOUBLE_EQ(list->getItemAt(2)->y(), 50);  // laid out at once
}

TEST_F(ListViewTest, TheMaskCutsTheContentToItsBox) {
    auto masked = ListView::create(*stage, 0, 0, 100, 100, true, std::string("pic/red.png"));  // a 40 x 20 box
    const auto& clip = masked->view()->group()->clip;
    ASSERT_TRUE(clip);
    // The mask box is centred in the 100 x 100 list: (100 - 40) / 2 = 30 on the left and 50 + 20 /
    // 2 = 60 at the bottom.
    EXPECT_DOUBLE_EQ(clip->xMin, 30);
    EXPECT_DOUBLE_EQ(clip->yMax, 60);
    EXPECT_FALSE(list->view()->group()->clip);
}

TEST_F(ListViewTest, AHorizontalListScrollsSideways) {
    auto row = ListView::create(*stage, 0, 600, 200, 100, false);
    for (int i = 0; i < 4; ++i) row->addItem(display::Div::create(*stage, 0, 0, 100, 100));
    app->advance(400);
    // Four items of 100 in a view of 200 give 200 - 400.
    EXPECT_EQ(row->minScrollX(), -200);
    EXPECT_DOUBLE_EQ(row->getItemAt(4)->x(), 300);
    touch(TouchPhase::Began, 150, 650);
    for (int i = 1; i <= 5; ++i) {
        // The finger moves diagonally, but a horizontal list may follow only the x part, five
        // times -10.
        touch(TouchPhase::Moved, 150 - 10 * i, 650 + 10 * i);
        app->runFrame();
    }
    EXPECT_DOUBLE_EQ(row->scrollX(), -50);
    EXPECT_DOUBLE_EQ(row->scrollY(), 0);
    touch(TouchPhase::Ended, 100, 700);
}

TEST_F(ListViewTest, NotScrollableMeansNoTouchesAndNoSteps) {
    fill(10);
    list->setScrollable(false);
    drag(280, -10, 5);
    EXPECT_EQ(list->scrollY(), 0);
    list->setScrollable(true);
    list->removeSelf();
    // Scrolling was turned on again first, so this checks that removal itself takes the list off
    // the frame event.
    EXPECT_EQ(app->frames().size(), 0u);
}

}  // namespace
}  // namespace lib::ui
