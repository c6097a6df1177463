// Level 1 rounds with the real physics: the screen, what a drop into a
// basket does, points, the two players' fingers at once, pause and the win.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "level1/level1_run.h"

namespace game {
namespace {

using testing::aboveBasket;
using testing::intoBasket;
using testing::Level1Run;

TEST(Game1Screen, TheTreeIsFilledBetweenBasketsAndMasksAndTheQuestionIsUp) {
    for (const char* model : {"PC", "iPad"}) {
        Level1Run run({.model = model});
        run.skipIntro();
        // The iPad layout sits 30 higher: the board is at 170 on the PC and at 140 on the iPad,
        // and the question moves by the same amount.
        const double shift = std::string(model) == "iPad" ? 30 : 0;
        EXPECT_DOUBLE_EQ(run.shown("img_qboard")->y, 140 + 30 - shift);
        auto question = run.shown("lbl_question");
        ASSERT_TRUE(question);
        EXPECT_DOUBLE_EQ(question->y, 0.1625 * H + 30 - shift);

        const FruitQuestion& q = run.scene().question();
        std::map<std::string, int> onTree;
        std::set<std::pair<double, double>> places;
        engine::Group& group = *run.shown("img_bg")->parent();
        const int basket = group.indexOf(run.shown("img_r_basket").get());
        const int mask = group.indexOf(run.shown("img_l_basket_mask").get());
        for (int i = 0; i < game1::SLOT_COUNT; ++i) {
            const FruitSlot& s = run.slot(i);
            ++onTree[s.kind()];
            places.insert({s.home.x, s.home.y});
            EXPECT_NEAR(s.position().x, s.home.x, 1e-3);
            const int at = group.indexOf(s.image.get());
            // Index order is drawing order: a fruit has to come over the basket and under the
            // mask, or it would not look as if it lay inside.
            EXPECT_GT(at, basket);
            EXPECT_LT(at, mask);
            EXPECT_TRUE(run.scene().world().isValid(s.body));
        }
        EXPECT_EQ(places.size(), 25u) << "every tree position holds one fruit";
        // Fruit numbers start at 1 and the names at index 0, so fruit 3 is looked up at index 2. A
        // kind with no fruit on the tree reads as 0 and fails the check.
        for (const FruitTerm& t : q.terms) EXPECT_GE(onTree[fruitNames()[std::size_t(t.fruit - 1)]], t.count);
        EXPECT_EQ(run.scene().world().bodyCount(), 12u + 25u);

        // The fruit and the text grow in.
        EXPECT_LT(run.slot(0).image->xScale, 0.5);
        run.wait(500);
        EXPECT_DOUBLE_EQ(run.slot(0).image->xScale, 0.8);
        EXPECT_DOUBLE_EQ(question->xScale, 1.2);
    }
}

TEST(Game1Point, AnAskedFruitDroppedInABasketScoresForItsOwner) {
    // The left player's finger drops into either basket: the basket decides.
    for (Side basket : {Side::Left, Side::Right}) {
        auto run = Level1Run::withOneTerm(1);
        ASSERT_TRUE(run);
        const int fruit = run->freeOfKind(run->askedKind()).front();
        // Scoring is judged at the release, not at the entry: with the finger still down the bear
        // only reacts, and up(1) brings the point, the sound and the right bear at once.
        run->dropInto(fruit, basket, 0, false);
        EXPECT_TRUE(run->isShown(sideTag(basket, "bear2"))) << "the bear sees a fruit over its basket";
        EXPECT_FALSE(run->isShown(sideTag(basket, "bear1")));
        run->up(1);
        EXPECT_EQ(run->picture(sideTag(basket, "score")), "Pic/Number/score_1.png");
        EXPECT_EQ(run->picture(sideTag(other(basket), "score")), "Pic/Number/score_0.png");
        EXPECT_TRUE(run->isShown(sideTag(basket, "right_bear")));
        EXPECT_FALSE(run->isShown(sideTag(basket, "bear1"))) << "the right bear stands in for it";
        EXPECT_EQ(run->plays(channel::RIGHT), 1);
        // The phase is None while the point is celebrated and goes to Pause once the next tree is
        // up, with no popup open, so Pause here does not mean that the game stands still.
        EXPECT_EQ(run->scene().frame().matchPhase(), MatchPhase::None);
        // Only the scorer's basket stays filled.
        EXPECT_EQ(run->slotsWhere([](const FruitSlot&) { return true; }), std::vector<int>{fruit});

        // The two waits bracket the end of the celebration: the right bear is still there at 1490
        // ms and gone by 1530 ms, when the new tree has been made as well.
        run->wait(1490);
        EXPECT_TRUE(run->isShown(sideTag(basket, "right_bear")));
        run->wait(40);
        EXPECT_FALSE(run->isShown(sideTag(basket, "right_bear")));
        EXPECT_TRUE(run->isShown(sideTag(basket, "bear1")));
        EXPECT_EQ(run->slotsWhere([](const FruitSlot&) { return true; }).size(), 25u) << "a fresh tree";
        EXPECT_EQ(run->scene().frame().matchPhase(), MatchPhase::Pause);
    }
}

TEST(Game1Point, AnExtraAskedFruitBlocksThePointUntilItIsTakenOut) {
    auto run = Level1Run::withOneTerm(2);
    ASSERT_TRUE(run);
    auto asked = run->freeOfKind(run->askedKind());
    ASSERT_GE(asked.size(), 3u);
    // The basket's count goes 1, then 2 with the held fruit, then 3. At 2 nothing scores, as no
    // finger was lifted, and the release that follows already finds one too many.
    run->dropInto(asked[0], Side::Left, -50);
    // A second player holds a third one inside the basket while the second lands.
    run->dropInto(asked[2], Side::Left, 50, false, 2);
    run->dropInto(asked[1], Side::Left, 0);
    EXPECT_EQ(run->basketCount(Side::Left), 3);
    EXPECT_EQ(run->picture("img_l_score"), "Pic/Number/score_0.png") << "three where two are asked";
    // Taken out again and let go outside: that release scores.
    run->move(2, {0.5 * W, 0.6 * H}, 400);
    // This release drops nothing into a basket, yet it judges the left one again, which now holds
    // the two asked.
    run->up(2);
    EXPECT_EQ(run->picture("img_l_score"), "Pic/Number/score_1.png");
}

TEST(Game1Point, AnUnaskedFruitIsRejectedAndTheRightBasketWaitsForTheNextRelease) {
    auto run = Level1Run::withOneTerm(1);
    ASSERT_TRUE(run);
    const int asked = run->freeOfKind(run->askedKind()).front();
    const int unasked = run->freeFruit(false).front();
    const engine::Point home = run->slot(unasked).home;
    // The right player holds the asked fruit in the left basket (it counts
    // while held); the left player drops an unasked one beside it.
    run->dropInto(asked, Side::Left, 40, false, 2);
    // The release finds the asked fruit and an unasked one in the same basket: the unasked one is
    // turned away and no point is given, though the count of the asked kind is right.
    run->dropInto(unasked, Side::Left, -40);
    EXPECT_EQ(run->picture("img_l_score"), "Pic/Number/score_0.png");
    EXPECT_TRUE(run->isShown("img_l_wrong_bear"));
    EXPECT_EQ(run->plays(channel::WRONG), 1);

    run->wait(520);
    EXPECT_FALSE(run->isShown("img_l_wrong_bear"));
    // The slot outlives its fruit: the regrown one takes the same index and home, and starts
    // small.
    const FruitSlot& fresh = run->slot(unasked);
    EXPECT_NEAR(fresh.position().x, home.x, 1e-3) << "a fresh fruit grows at the slot's home";
    EXPECT_NEAR(fresh.position().y, home.y, 1e-3);
    EXPECT_LT(fresh.image->xScale, 0.5);
    EXPECT_EQ(run->basketCount(Side::Left), 1);
    EXPECT_EQ(run->picture("img_l_score"), "Pic/Number/score_0.png") << "no judging without a release";

    // Any release anywhere judges: an unasked fruit dropped on the grass.
    run->dropAt(run->freeFruit(false).back(), {0.5 * W, 0.62 * H}, 3);
    EXPECT_EQ(run->picture("img_l_score"), "Pic/Number/score_1.png");
}

// Each side has a wrong bear of its own. The left one has to leave even though its fruit was
// carried off while shrinking, and the normal bear has to return on both sides.
TEST(Game1Point, AShrinkingFruitCarriedToTheOtherBasketLeavesNoWrongBearBehind) {
    auto run = Level1Run::withOneTerm(1);
    ASSERT_TRUE(run);
    const int unasked = run->freeFruit(false).front();
    run->dropInto(unasked, Side::Left);
    ASSERT_TRUE(run->isShown("img_l_wrong_bear"));
    // Snatched up while it shrinks and dropped in the other basket.
    run->downOn(2, unasked);
    run->move(2, aboveBasket(Side::Left), 100);
    run->move(2, aboveBasket(Side::Right), 150);
    run->move(2, intoBasket(Side::Right), 100);
    run->up(2);
    ASSERT_TRUE(run->isShown("img_r_wrong_bear"));
    run->wait(550);
    for (Side side : {Side::Left, Side::Right}) {
        EXPECT_FALSE(run->isShown(sideTag(side, "wrong_bear")));
        EXPECT_TRUE(run->isShown(sideTag(side, "bear1")));
    }
    EXPECT_NEAR(run->slot(unasked).position().y, run->slot(unasked).home.y, 1e-3) << "regrown on the tree";
}

TEST(Game1Point, AFruitPushedIntoABasketCounts) {
    auto run = Level1Run::withOneTerm(1);
    ASSERT_TRUE(run);
    const int asked = run->freeOfKind(run->askedKind()).front();
    run->dropAt(asked, aboveBasket(Side::Left));
    EXPECT_EQ(run->basketCount(Side::Left), 0);
    // Another fruit comes down on it from above and shoves it in.
    const int pusher = run->freeFruit(false).front();
    run->downOn(1, pusher);
    run->outOfTree(1, Side::Left, 0.56 * H);
    run->move(1, {aboveBasket(Side::Left).x, 0.56 * H}, 300);
    run->move(1, {aboveBasket(Side::Left).x, 0.69 * H}, 400);
    run->wait(150);
    EXPECT_TRUE(game1::basketArea(Side::Left).contains(run->slot(asked).position()));
    // The pusher must stay out of the area: as an unasked fruit it would be rejected at the
    // release and no point would come.
    EXPECT_FALSE(game1::basketArea(Side::Left).contains(run->slot(pusher).position()));
    // Being pushed in does not score by itself; the pusher's own release does the judging.
    EXPECT_EQ(run->picture("img_l_score"), "Pic/Number/score_0.png");
    run->up(1);
    EXPECT_EQ(run->picture("img_l_score"), "Pic/Number/score_1.png");
}

TEST(Game1Fingers, TwoPlayersDragAtOnceAndAPointEndsTheOtherDrag) {
    auto run = Level1Run::withOneTerm(1);
    ASSERT_TRUE(run);
    const int leftFruit = run->freeOfKind(run->askedKind()).front();
    const int rightFruit = run->freeFruit(false).back();
    run->downOn(1, leftFruit);
    run->downOn(2, rightFruit);
    // Both come out of the tree at once, each by the lane on its side.
    run->moveTogether(
        {{1, {run->slot(leftFruit).position().x, 0.18 * H}}, {2, {run->slot(rightFruit).position().x, 0.18 * H}}});
    // Sideways at the top first, then straight down the edges of the screen, which keeps both
    // fruit away from the middle of the tree.
    for (double y : {0.18 * H, 0.64 * H}) run->moveTogether({{1, {0.04 * W, y}}, {2, {0.96 * W, y}}});
    run->moveTogether({{1, aboveBasket(Side::Left)}, {2, aboveBasket(Side::Right)}});
    // A palm on the left fruit neither takes it nor drops it.
    run->down(3, run->slot(leftFruit).position());
    run->up(3);
    EXPECT_TRUE(run->slot(leftFruit).held);
    EXPECT_EQ(run->picture("img_l_score"), "Pic/Number/score_0.png");
    run->moveTogether({{1, intoBasket(Side::Left)}, {2, {0.6 * W, 0.6 * H}}});
    run->wait(150);
    EXPECT_TRUE(game1::basketArea(Side::Left).contains(run->slot(leftFruit).position()));
    EXPECT_NEAR(run->slot(rightFruit).position().x, 0.6 * W, 10);
    EXPECT_TRUE(run->slot(rightFruit).held);

    run->up(1);
    EXPECT_EQ(run->picture("img_l_score"), "Pic/Number/score_1.png");
    EXPECT_TRUE(run->slot(rightFruit).isEmpty()) << "the fruit in the other finger went with the point";
    // The other finger goes on moving and lifts over the remaining fruit: nothing happens.
    run->move(2, run->slot(leftFruit).position());
    // Finger 2 has lost its fruit but is still down. Its release must neither take hold of the
    // fruit under it nor judge the baskets into a second point.
    run->up(2);
    EXPECT_EQ(run->picture("img_r_score"), "Pic/Number/score_0.png");
    EXPECT_EQ(run->picture("img_l_score"), "Pic/Number/score_1.png");
    EXPECT_FALSE(run->slot(leftFruit).held);
}

TEST(Game1Pause, FruitCannotBeTouchedWhilePausedAndAHeldOneIsLetGo) {
    auto run = Level1Run::withOneTerm(1);
    ASSERT_TRUE(run);
    const int held = run->freeFruit(false).front();
    run->downOn(1, held);
    run->move(1, {0.5 * W, 0.62 * H});
    run->wait(20);
    ASSERT_TRUE(run->backKey());
    EXPECT_TRUE(run->isShown("img_c_pause_popup"));
    // The slot's flag and the world's drag are separate states and both must end; a drag left in
    // the world would keep pulling the fruit after the pause.
    EXPECT_FALSE(run->slot(held).held);
    EXPECT_FALSE(run->scene().world().isDragged(run->slot(held).body));
    run->up(1);

    // The popup covers the screen: a raw touch on a fruit does nothing.
    const int other = run->freeFruit(false).back();
    run->downOn(2, other);
    EXPECT_FALSE(run->slot(other).held);
    run->up(2);
    // Pausing takes the touch handlers off the pictures and continuing puts them back, so even a
    // touch that gets past the popup finds nothing to act on.
    EXPECT_FALSE(run->slot(other).image->touchHandler());
    ASSERT_TRUE(run->tap("img_c_continue_btn"));
    EXPECT_TRUE(run->slot(other).image->touchHandler());
    run->downOn(2, other);
    EXPECT_TRUE(run->slot(other).held);
    run->up(2);
}

TEST(Game1Pause, RestartFromThePausePopupClearsTheRoundAndPlaysOnAfterTheIntro) {
    auto run = Level1Run::withOneTerm(1);
    ASSERT_TRUE(run);
    // The thief is started by hand, so the restart has a walk in progress to break off instead of
    // depending on when one would come.
    run->scene().thief().start(Side::Left);
    run->wait(1000);
    ASSERT_TRUE(run->isShown("img_c_thief_walk"));
    ASSERT_TRUE(run->backKey());
    ASSERT_TRUE(run->tap("img_c_restart_btn"));
    EXPECT_FALSE(run->scene().thief().isRunning());
    EXPECT_FALSE(run->isShown("img_c_thief_walk"));
    EXPECT_TRUE(run->slotsWhere([](const FruitSlot&) { return true; }).empty());
    EXPECT_FALSE(run->isShown("lbl_question"));
    EXPECT_TRUE(run->isShown("img_l_bear1"));
    run->wait(2100 + 40);
    EXPECT_TRUE(run->isShown("lbl_question"));
    EXPECT_EQ(run->slotsWhere([](const FruitSlot&) { return true; }).size(), 25u);
    EXPECT_EQ(run->scene().frame().matchPhase(), MatchPhase::Pause);
    // The popup is gone, so the fresh tree can be picked.
    EXPECT_EQ(run->slotsWhere([](const FruitSlot& s) { return bool(s.image->touchHandler()); }).size(), 25u);
    run->downOn(1, 0);
    EXPECT_TRUE(run->slot(0).held);
    run->up(1);
}

TEST(Game1Win, ThreePointsWinAndTheFinishPopupFollows) {
    auto run = Level1Run::withOneTerm(1);
    ASSERT_TRUE(run);
    // Later rounds have questions of their own, so the terms are read from the scene each round
    // and nothing here counts on a single term.
    for (int point = 1; point <= 3; ++point) {
        // Every round: the asked fruit, term by term, into the right basket.
        for (std::size_t t = 0; t < run->scene().question().terms.size(); ++t) {
            const FruitTerm term = run->scene().question().terms[t];
            for (int n = 0; n < term.count; ++n) {
                // Four places 40 apart spread the fruit over the basket: term 0 lands at -60, -20
                // and 20, term 1 starts at 60 and wraps round to -60.
                const double dx = -60 + 40 * ((int(t) * 3 + n) % 4);
                run->dropInto(run->freeOfKind(run->askedKind(t)).front(), Side::Right, dx);
            }
        }
        ASSERT_EQ(run->picture("img_r_score"), "Pic/Number/score_" + std::to_string(point) + ".png");
        // Long enough for the celebration to end: after points 1 and 2 a new tree stands, after 3
        // the win screen.
        run->wait(1540);
    }
    EXPECT_TRUE(run->isShown("img_r_win_bear"));
    EXPECT_TRUE(run->isShown("img_l_lose_bear"));
    EXPECT_FALSE(run->isShown("img_r_bear1"));
    EXPECT_FALSE(run->isShown("lbl_question"));
    EXPECT_TRUE(run->slotsWhere([](const FruitSlot&) { return true; }).empty());
    // The ribbon is set over the right side, the winner's; the finish popup is checked only later
    // and names the same side in its picture.
    EXPECT_DOUBLE_EQ(run->shown("color_ribbon_animation")->x, 0.87 * W);
    run->wait(4000);
    EXPECT_EQ(run->picture("img_c_finish_popup"), "Pic/Finish/gameover_rwin_popout.png");
}

}  // namespace
}  // namespace game
