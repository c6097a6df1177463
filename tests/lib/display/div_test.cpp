/*
 * Checks how a Div places its children in a row or a column. The space inside its paddings, less
 * the children's sizes and margins, is free, and the mode given to align decides where it goes. A
 * move can take time, carried on by the app's frames, and ALIGN_COMPLETE follows, so the tests
 * step frames or advance the clock before they count completions. Content sizing, refused children
 * and backgrounds are covered as well.
 */
#include "lib/display/div.h"

#include <gtest/gtest.h>

#include "lib/display/group.h"
#include "stage_fixture.h"

namespace lib::display {
namespace {

using events::Event;

// A display object the layout cannot place.
class Unalignable : public DisplayObject {
public:
    // Derives from DisplayObject directly and is no AlignableObject, which is why insert and
    // insertList refuse it.
    explicit Unalignable(Stage& stage) : DisplayObject(stage, stage.app().display().newRect(nullptr, 5, 5)) {}
    std::string className() const override { return "Unalignable"; }
};

struct DivTest : testing::StageTest {
    // A plain box of the given size (a Div with a set size and nothing in it).
    DivPtr box(double w, double h) { return Div::create(*stage, 0, 0, w, h); }
    int completions = 0;
    void countCompletions(const DivPtr& div) {
        div->addEventListener(Event::ALIGN_COMPLETE, events::makeListener([this](Event&) { ++completions; }));
    }
};

// The free width is 500 - 200 = 300, shared by three gaps: before, between and after. So a stands
// at 100 and b at 100 + 100 + 100 = 300.
TEST_F(DivTest, AverageRowSharesTheFreeWidth) {
    auto div = Div::create(*stage, 0, 0, 500, 100);
    auto a = box(100, 50), b = box(100, 50);
    div->insertList({a, b});
    div->align(Align::H_AVERAGE);
    EXPECT_DOUBLE_EQ(a->x(), 100);
    EXPECT_DOUBLE_EQ(b->x(), 300);
    EXPECT_DOUBLE_EQ(a->y(), 0);
    EXPECT_FALSE(div->isVertical());
}

TEST_F(DivTest, RowAlignmentsWithPaddingsAndMargins) {
    const struct {
        std::string_view mode;
        double firstLeft, secondLeft;
    } cases[] = {{Align::H_LEFT, 15, 130}, {Align::H_RIGHT, 265, 380}, {Align::H_CENTER, 140, 255}};
    // With margins each child takes 110 of the inner 470, leaving 250. On the left a stands at 10
    // + 5 = 15 and b at 10 + 110 + 10 = 130. On the right the row starts at 480 - 220 = 260, in
    // the centre at 10 + 125 = 135, and the same offsets follow.
    for (const auto& c : cases) {
        auto div = Div::create(*stage, 0, 0, 500, 100, 10, 20, 5, 5);  // inner: 10..480 by 5..95
        auto a = box(100, 40), b = box(100, 40);
        a->setMargin(5, 5, 2, 0);
        b->setMargin(10, 0, 0, 0);
        div->insert(a);
        div->insert(b);
        div->align(c.mode);
        EXPECT_DOUBLE_EQ(a->x(), c.firstLeft) << c.mode;
        EXPECT_DOUBLE_EQ(b->x(), c.secondLeft) << c.mode;
        EXPECT_DOUBLE_EQ(a->y(), 7) << c.mode;  // inner top + its top margin
        EXPECT_DOUBLE_EQ(b->y(), 5) << c.mode;
    }
}

TEST_F(DivTest, ColumnAlignmentsAndTheBottomEdge) {
    auto div = Div::create(*stage, 0, 0, 200, 400, 10, 10, 20, 30);  // inner 20..370
    auto a = box(50, 100), b = box(50, 60);
    b->setMargin(4, 0, 6, 8);
    div->insertList({a, b});
    // The children take 100 and 6 + 60 + 8 = 74. At the bottom b's margin touches the inner edge,
    // so its y is 370 - 8 - 60 = 302.
    div->align(Align::V_BOTTOM);
    EXPECT_DOUBLE_EQ(b->y() + 60 + b->margin_bottom(), div->innerRect().bottom);
    EXPECT_DOUBLE_EQ(b->x(), 14);
    div->align(Align::V_TOP);
    EXPECT_DOUBLE_EQ(a->y(), 20);
    EXPECT_DOUBLE_EQ(b->y(), 126);
    div->align(Align::V_AVERAGE);  // free height 350 - 174 = 176: gaps of 176 / 3
    EXPECT_NEAR(a->y(), 20 + 176.0 / 3, 1e-9);
    EXPECT_TRUE(div->isVertical());
}

TEST_F(DivTest, WithoutASetSizeItTakesItsContentSize) {
    auto div = Div::create(*stage, 0, 0, std::nullopt, std::nullopt, 10, 20, 3, 4);
    auto wide = box(120, 30), narrow = box(80, 50);
    wide->setScale(0.5);  // counts as 60 x 15
    div->insertList({wide, narrow});
    // A column takes the widest child and the sum of the heights: 80 wide and 15 + 50 = 65 high,
    // plus paddings of 30 and 7. The row below turns this round, 60 + 80 = 140 wide and 50 high,
    // so the size is measured again with each align.
    div->align(Align::V_TOP);
    EXPECT_DOUBLE_EQ(div->aWidth(), 80 + 30);
    EXPECT_DOUBLE_EQ(div->aHeight(), 65 + 7);
    div->align(Align::H_LEFT);
    EXPECT_DOUBLE_EQ(div->aWidth(), 140 + 30);
    EXPECT_DOUBLE_EQ(div->aHeight(), 50 + 7);
}

// The free width is 150 - 200 = -50 and is not cut off at 0, so b starts before a ends.
TEST_F(DivTest, OverflowingChildrenGetANegativeGapAndOverlap) {
    auto div = Div::create(*stage, 0, 0, 150, 100);
    auto a = box(100, 10), b = box(100, 10);
    div->insertList({a, b});
    div->align();
    EXPECT_DOUBLE_EQ(div->freeWidth(), -50);
    EXPECT_LT(b->x(), a->x() + 100);
}

TEST_F(DivTest, ShortMovesJumpAndAlignCompleteStillWaits) {
    auto div = Div::create(*stage, 0, 0, 500, 100);
    auto a = box(100, 50);
    div->insert(a);
    countCompletions(div);
    // Times of 10 and 0 set the position at once, yet the event is left to the next frame, so
    // listeners are not called from inside align.
    div->align(Align::H_LEFT, 10);
    EXPECT_DOUBLE_EQ(a->x(), 0);
    div->align(Align::H_RIGHT, 0);
    EXPECT_DOUBLE_EQ(a->x(), 400);
    EXPECT_EQ(completions, 0);
    app->runFrame();
    EXPECT_EQ(completions, 2);  // both are due within the first frame
}

TEST_F(DivTest, AnimatedMovesEaseAndASecondAlignRestartsFromWhereTheChildIs) {
    auto div = Div::create(*stage, 0, 0, 500, 100);
    auto a = box(100, 50);
    div->insert(a);
    countCompletions(div);
    div->align(Align::H_RIGHT, 300);
    frames(10);
    const double midway = a->x();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 400);
    // Replaces the move still under way and starts from the present x. The first call still sends
    // its own ALIGN_COMPLETE, which makes two in the end.
    div->align(Align::H_LEFT, 300);
    frames(2);
    EXPECT_LT(a->x(), midway);  // heading back, from where it was
    app->advance(400);
    EXPECT_DOUBLE_EQ(a->x(), 0);
    EXPECT_EQ(completions, 2);
}

TEST_F(DivTest, AlignCompleteComesWhenTheMoveTimeHasPassed) {
    auto div = Div::create(*stage, 0, 0, 500, 100);
    div->insert(box(10, 10));
    countCompletions(div);
    div->align(Align::H_CENTER, 500);
    app->advance(480);
    EXPECT_EQ(completions, 0);
    app->advance(40);
    EXPECT_EQ(completions, 1);
}

TEST_F(DivTest, InsertListStopsAtTheFirstElementThatIsNotAlignable) {
    auto div = Div::create(*stage);
    auto a = box(10, 10), c = box(10, 10);
    auto odd = std::make_shared<Unalignable>(*stage);
    engine::log::Capture capture;
    // The first box stays in, odd ends the call and c is not tried: nothing is rolled back or
    // skipped over. The report numbers elements from 1.
    div->insertList({a, odd, c});
    EXPECT_EQ(div->getChildList(), (std::vector<DisplayObjectPtr>{a}));
    div->insert(odd);
    EXPECT_EQ(capture.lines(),
              (std::vector<std::string>{
                  "ERROR: Calling 'insertList()' on " + div->text() +
                      " failed. Element #2 in argument 'objList' is not an AlignableObject.",
                  "ERROR: Bad argument #1 to function 'insert' (expect: AlignableObject, got: Unalignable) on " +
                      div->text() + " .",
              }));
}

TEST_F(DivTest, ChildrenReferToTheirTopLeftCornerUnlessTold) {
    auto div = Div::create(*stage, 0, 0, 500, 100);
    auto picture = Image::create(*stage, "pic/red.png");  // 40 x 20
    auto centred = Image::create(*stage, "pic/red.png");
    div->insert(picture);
    // Passing false keeps the picture's centre as its reference point. The layout gives it x 40,
    // right after the first picture, so it reaches from 20 to 60 and covers half of that one.
    div->insert(centred, false);
    div->align(Align::H_LEFT);
    EXPECT_DOUBLE_EQ(picture->factoryObject()->contentBounds().xMin, 0);
    EXPECT_DOUBLE_EQ(centred->factoryObject()->x, 40);  // its centre sits where its corner would
}

TEST_F(DivTest, BackgroundsStandBehindTheChildrenAndFollowTheSize) {
    auto div = Div::create(*stage, 0, 0, 200, 100);
    auto child = box(10, 10);
    div->insert(child);
    // The order of these calls does not matter: the image is set first, yet the colour lies
    // lowest, then the image, then the child.
    div->setBgImage("pic/red.png");
    div->setBgColor(graphics::Color(0, 0, 255), 8);
    const auto& drawn = div->group()->children();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0]->kind(), engine::Kind::Rect);
    EXPECT_EQ(drawn[1]->kind(), engine::Kind::Image);
    EXPECT_EQ(drawn[2], child->factoryObject());
    EXPECT_DOUBLE_EQ(drawn[1]->xScale, 5);  // 40 x 20 stretched over 200 x 100
    EXPECT_DOUBLE_EQ(drawn[1]->x, 100);

    div->setAlignSize(400, 100);
    div->align();
    const auto& again = div->group()->children();
    EXPECT_DOUBLE_EQ(again[1]->xScale, 10);
    EXPECT_DOUBLE_EQ(std::static_pointer_cast<engine::Rect>(again[0])->width, 400);
    EXPECT_DOUBLE_EQ(std::static_pointer_cast<engine::Rect>(again[0])->cornerRadius, 8);

    // Called without arguments, each setter takes its background away, and the child is left.
    div->setBgImage();
    div->setBgColor();
    EXPECT_EQ(div->group()->children().size(), 1u);
}

TEST_F(DivTest, AnUnfittedBackgroundKeepsItsSizeAtTheCorner) {
    auto div = Div::create(*stage, 0, 0, 200, 100);
    div->setBgImage("pic/red.png", false);
    const auto& bg = div->group()->children().front();
    EXPECT_DOUBLE_EQ(bg->xScale, 1);
    EXPECT_DOUBLE_EQ(bg->contentBounds().xMin, 0);
    EXPECT_DOUBLE_EQ(bg->contentBounds().yMin, 0);
}

TEST_F(DivTest, RemoveAllEmptiesIt) {
    auto div = Div::create(*stage);
    auto a = box(10, 10);
    div->insertList({a, box(5, 5)});
    div->removeAll();
    EXPECT_EQ(div->numChildren(), 0);
    EXPECT_TRUE(a->isRemoved());
}

}  // namespace
}  // namespace lib::display
