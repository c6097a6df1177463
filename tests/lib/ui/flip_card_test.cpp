/*
 * Runs a two-sided card frame by frame and checks which side shows, the scale and place of both
 * sides, and the events sent on the way. The fixture notes each event with the number of the frame
 * it came in, so timing can be checked exactly. The animation moves only when the app runs a
 * frame, and removing the card must end it.
 */
#include "lib/ui/flip_card.h"

#include "stage_fixture.h"

namespace lib::ui {
namespace {

struct FlipCardTest : testing::StageTest {
    FlipCardPtr card = FlipCard::create(*stage, 100, 100, 200, 300);
    std::vector<std::string> heard;
    int frameCount = 0;
    void SetUp() override {
        for (auto name : {events::Event::CHANGED, events::Event::COMPLETE})
            card->addEventListener(name, events::makeListener([this](events::Event& e) {
                                       heard.push_back(e.name + "@" + std::to_string(frameCount));
                                   }));
    }
    // The count goes up only after runFrame returns, so a listener called during the first frame
    // reads 1. The limit keeps a flip that never ends from hanging the test.
    void runFlip(int maxFrames) {
        for (frameCount = 1; frameCount <= maxFrames && card->isFlipping(); ++frameCount) app->runFrame();
    }
};

TEST_F(FlipCardTest, AFlipEndsOnTheTwentyFourthFrameAndTellsEachEventOnce) {
    EXPECT_TRUE(card->frontDiv()->isVisible());
    EXPECT_FALSE(card->backDiv()->isVisible());
    card->flip();
    runFlip(100);
    ASSERT_EQ(heard.size(), 2u);
    // The frame of the change is left open; what matters is that it comes once, before the end.
    EXPECT_TRUE(heard[0].starts_with("changed@"));
    EXPECT_EQ(heard[1], "complete@24");
    EXPECT_FALSE(card->isFrontSide());
    EXPECT_FALSE(card->frontDiv()->isVisible());
    EXPECT_TRUE(card->backDiv()->isVisible());
    // The hidden side ends mirrored, at -1, while the shown one ends at 1.
    EXPECT_DOUBLE_EQ(card->frontDiv()->xScale(), -1);
    EXPECT_DOUBLE_EQ(card->backDiv()->xScale(), 1);
    EXPECT_DOUBLE_EQ(card->backDiv()->x(), 0);  // the shown side stands square on the card
}

TEST_F(FlipCardTest, BothSidesStayCentredAndAFlipWhileFlippingDoesNothing) {
    card->flip();
    for (int i = 0; i < 3; ++i) app->runFrame();
    card->flip();
    const double s = card->frontDiv()->xScale();
    // A side is placed by its left edge, so its middle is x plus half its scaled width. That must
    // stay 100 on the 200 wide card: at scale -1, for example, x has to be 200.
    EXPECT_NEAR(card->frontDiv()->x() + 200 * s / 2, 100, 1e-9);
    const double b = card->backDiv()->xScale();
    EXPECT_NEAR(card->backDiv()->x() + 200 * b / 2, 100, 1e-9);
    runFlip(100);
    // Three frames had run before the count began, so 24 - 3 = 21. A flip started anew by the
    // second call would end later.
    EXPECT_EQ(heard.back(), "complete@21");  // the first flip, finishing
    card->flipToBack();                      // the back shows already
    EXPECT_FALSE(card->isFlipping());
    card->flipToFront();
    runFlip(100);
    EXPECT_TRUE(card->isFrontSide());
    EXPECT_DOUBLE_EQ(card->frontDiv()->xScale(), 1);
}

TEST_F(FlipCardTest, AVerticalFlipTurnsTheOtherScale) {
    card->setVertical(true);
    card->flip();
    runFlip(100);
    EXPECT_DOUBLE_EQ(card->frontDiv()->yScale(), -1);
    EXPECT_DOUBLE_EQ(card->frontDiv()->xScale(), 1);
    EXPECT_FALSE(card->isFrontSide());
}

TEST_F(FlipCardTest, RemovingTheCardStopsItsAnimation) {
    card->flip();
    app->runFrame();
    card->removeSelf();
    // The scale is read after the removal and must still be the same five frames later.
    const double s = card->frontDiv()->xScale();
    frames(5);
    EXPECT_EQ(card->frontDiv()->xScale(), s);
    // The card must also have taken its listener off the app's frame event.
    EXPECT_EQ(app->frames().size(), 0u);
}

}  // namespace
}  // namespace lib::ui
