// Fruit picking without a drag: a tap picks a fruit, a tap on a basket (or
// a key on either) sends it there, and it is judged as a drop.

#include <gtest/gtest.h>

#include "level1_run.h"

namespace game {
namespace {

using testing::Level1Run;

void tapAt(Level1Run& run, engine::Point at) {
    run.app->touch(engine::TouchPhase::Began, 5, at);
    run.app->touch(engine::TouchPhase::Ended, 5, at);
}

bool basketIsControl(Level1Run& run, const std::string& tag) {
    for (const auto& c : run.app->controls().top())
        if (c.tag == tag) return true;
    return false;
}

TEST(Game1TapAndTap, ATappedFruitFliesToTheTappedBasketAndScoresThere) {
    auto run = Level1Run::withOneTerm(1);
    ASSERT_TRUE(run);
    const int asked = run->freeOfKind(run->askedKind()).at(0);
    EXPECT_FALSE(basketIsControl(*run, "img_l_basket"));  // nothing to send yet

    tapAt(*run, run->slot(asked).position());
    run->wait(50);
    EXPECT_DOUBLE_EQ(run->slot(asked).image->xScale, 1.0);  // lifted
    EXPECT_TRUE(basketIsControl(*run, "img_l_basket"));
    EXPECT_TRUE(basketIsControl(*run, "img_r_basket"));

    ASSERT_TRUE(run->tap("img_l_basket"));
    run->wait(Game1Visit::FLIGHT_MS + 50);
    EXPECT_EQ(run->basketCount(Side::Left), 1);
    EXPECT_EQ(run->scene().frame().score(Side::Left), 1);
    EXPECT_FALSE(basketIsControl(*run, "img_l_basket"));
}

TEST(Game1TapAndTap, AnUnaskedFruitSentByKeysIsRejectedAsADropWouldBe) {
    auto run = Level1Run::withOneTerm(2);
    ASSERT_TRUE(run);
    const int unasked = run->freeFruit(false).at(0);
    ASSERT_TRUE(run->app->controls().activate("img_c_fruit" + std::to_string(unasked + 1)));
    ASSERT_TRUE(run->app->controls().activate("img_r_basket"));
    run->wait(Game1Visit::FLIGHT_MS + 50);
    EXPECT_TRUE(run->isShown("img_r_wrong_bear"));
    EXPECT_EQ(run->scene().frame().score(Side::Right), 0);
}

TEST(Game1TapAndTap, APickedFruitThatIsDraggedOrPausedIsNoLongerPicked) {
    auto run = Level1Run::withOneTerm(1);
    ASSERT_TRUE(run);
    const int asked = run->freeOfKind(run->askedKind()).at(0);
    tapAt(*run, run->slot(asked).position());
    run->wait(50);
    // A finger takes it: dragging goes on as ever, and the tap is forgotten.
    run->downOn(1, asked);
    run->move(1, {run->slot(asked).position().x, 0.2 * H}, 100);
    EXPECT_FALSE(basketIsControl(*run, "img_l_basket"));
    run->up(1);
    run->wait(50);

    tapAt(*run, run->slot(asked).position());
    run->wait(50);
    ASSERT_TRUE(basketIsControl(*run, "img_l_basket"));
    run->backKey();  // the pause popup
    run->wait(50);
    ASSERT_TRUE(run->tap("img_c_continue_btn"));
    run->wait(50);
    EXPECT_FALSE(basketIsControl(*run, "img_l_basket"));
}

}  // namespace
}  // namespace game
