// Level 1's question board: a long question stays on it, reads on it, and
// no fruit hides it.

#include <gtest/gtest.h>

#include "engine/display/text.h"
#include "level1/level1_run.h"
#include "picture_pixels.h"

namespace game {
namespace {

using testing::Level1Run;

// The fixed seed decides the question, so the checks on its text and width stop the test early if
// the draw ever changes to one that fits without shrinking.
TEST(Game1Board, ALongQuestionShrinksJustEnoughToStayOnTheBoard) {
    Level1Run run({.seed = 29});
    run.skipIntro();
    auto text = std::static_pointer_cast<engine::Text>(run.shown("lbl_question"));
    ASSERT_TRUE(text);
    ASSERT_EQ(text->text(), "3 Tomatoes + 2 Lemons + 3 Bananas");
    ASSERT_GT(text->width() * Game1Board::TEXT_GROWN, Game1Board::TEXT_ROOM) << "too long at its full size";
    // Looked at twice, because the text first shows small and then grows: both the start and the
    // grown size, 500 ms later, must stay inside the board.
    EXPECT_SCRIPT_PASSES(
        run, {"expect lbl_question inside img_qboard", "wait 500", "expect lbl_question inside img_qboard"});
    const engine::Bounds grown = text->contentBounds();
    EXPECT_NEAR(grown.xMax - grown.xMin, Game1Board::TEXT_ROOM, 1) << "no smaller than it must be";
    EXPECT_NEAR(grown.centre().x, W / 2, 1);
    EXPECT_DOUBLE_EQ(text->xScale, text->yScale) << "the font keeps its shape";

    // A restart brings the next question, fitted afresh.
    run.wait(100);
    ASSERT_TRUE(run.tap("img_l_stop"));
    ASSERT_TRUE(run.tap("img_c_restart_btn"));
    run.wait(2150);
    ASSERT_NE(text->text(), "3 Tomatoes + 2 Lemons + 3 Bananas");
    ASSERT_TRUE(text->isVisible);
    // width() leaves the scale out, so the same fit serves for the small and the grown size. With
    // a room of 600 and a grown width of 800 it would be 0.75; a question that already fits is
    // capped at 1.
    const double fit = std::min(1.0, Game1Board::TEXT_ROOM / (text->width() * Game1Board::TEXT_GROWN));
    EXPECT_NEAR(text->xScale, Game1Board::TEXT_SMALL * fit, 0.05);
    run.wait(500);
    EXPECT_DOUBLE_EQ(text->xScale, Game1Board::TEXT_GROWN * fit);
    EXPECT_SCRIPT_PASSES(run, {"expect lbl_question inside img_qboard"});
}

TEST(Game1Board, TheBrownQuestionReadsOnThePaleFaceOfTheBoard) {
    Level1Run run({.seed = 29});
    run.skipIntro();
    run.wait(500);
    auto text = std::static_pointer_cast<engine::Text>(run.shown("lbl_question"));
    auto board = run.shown("img_qboard");
    ASSERT_TRUE(text && board);
    const testing::PicturePixels pixels("Pic/AllUse/level_board.png");
    const engine::Bounds under = testing::inPicture(text->contentBounds(), board->contentBounds());
    const testing::Rgba brown{139, 69, 19, 255};
    // The lowest contrast under the text decides, not the average: 21, black on white, is the top
    // of the scale, so a pixel can only pull it down.
    double worst = 21;
    for (int y = int(under.yMin); y <= int(under.yMax); ++y)
        for (int x = int(under.xMin); x <= int(under.xMax); ++x) {
            const testing::Rgba p = pixels.at(x, y);
            ASSERT_EQ(p.a, 255) << "the board is solid under the text at " << x << "," << y;
            worst = std::min(worst, contrastRatio(brown, p));
        }
    EXPECT_GE(worst, 3.0);
}

TEST(Game1Board, AFruitPushedUpBehindTheBoardNeverHidesTheQuestion) {
    Level1Run run;
    run.skipIntro();
    engine::Group& group = *run.shown("img_bg")->parent();
    const FruitSlot& pushed = run.slot(0);
    auto text = run.shown("lbl_question");
    // The body is placed straight behind the text rather than dragged there, and the wait lets
    // frames run that carry the picture along.
    run.scene().world().setPosition(pushed.body, {text->x, text->y});
    run.wait(100);
    const int board = group.indexOf(run.shown("img_qboard").get());
    // A higher index in the group is drawn later, so the order must be fruit, board, text.
    EXPECT_GT(group.indexOf(text.get()), board);
    for (int i = 0; i < game1::SLOT_COUNT; ++i) EXPECT_LT(group.indexOf(run.slot(i).image.get()), board) << i;
}

}  // namespace
}  // namespace game
