// The thief bear and the withering fruit of level 1.

#include <gtest/gtest.h>

#include "level1/level1_run.h"

namespace game {
namespace {

using testing::intoBasket;
using testing::Level1Run;

constexpr double BASELINE = 0.77 * H;

// Every free asked fruit but `keep` held down, one finger each (ids from 10).
void holdAllAskedBut(Level1Run& run, int keep) {
    int finger = 10;
    for (int i : run.freeFruit(true))
        if (i != keep) run.downOn(finger++, i);
}

// The first time he comes in any of a few seeded matches, from the start of play.
double firstVisit(bool switchMode) {
    double first = 1e9;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        Level1Run run({.seed = seed, .switchMode = switchMode});
        run.skipIntro();
        const double from = run.now();
        if (run.waitFor([&] { return run.scene().thief().isRunning(); }, 120000))
            first = std::min(first, run.now() - from);
    }
    return first;
}

TEST(Game1Thief, WithOneSwitchHeComesAWholeScanOfTheFruitAndBasketsLessOften) {
    EXPECT_NEAR(firstVisit(false), Game1Visit::THIEF_ROLL_MS, 50);
    const double scan = 2000.0 * (game1::SLOT_COUNT + 2);
    EXPECT_NEAR(firstVisit(true), Game1Visit::THIEF_ROLL_MS + scan, 50);
}

TEST(Game1Thief, HeTakesOnlyAFreeAskedFruitAndStaysAwayWhenThereIsNone) {
    auto run = Level1Run::withOneTerm(2);
    ASSERT_TRUE(run);
    // One asked fruit lies in a basket, every other one is held.
    const int inBasket = run->freeOfKind(run->askedKind()).front();
    run->dropInto(inBasket, Side::Left);
    ASSERT_TRUE(run->slot(inBasket).inBasket);
    holdAllAskedBut(*run, -1);
    run->scene().thief().start(Side::Left);
    run->wait(600);
    EXPECT_EQ(run->scene().thief().target(), -1);
    EXPECT_FALSE(run->isShown("img_c_thief_walk"));

    // One lets go on the tree: that one is his next time.
    const int freed = run->slotsWhere([](const FruitSlot& s) { return s.held; }).front();
    run->up(run->slot(freed).finger);
    run->scene().thief().start(Side::Right);
    run->wait(520);
    EXPECT_EQ(run->scene().thief().target(), freed);
    const FruitSlot& taken = run->slot(freed);
    EXPECT_TRUE(taken.stolen);
    EXPECT_FALSE(run->scene().world().isValid(taken.body)) << "nothing can push it now";
    EXPECT_FALSE(taken.image->touchHandler());
    auto walk = run->shown("img_c_thief_walk");
    ASSERT_TRUE(walk);
    EXPECT_DOUBLE_EQ(walk->xScale, 1) << "from the right he faces left, as drawn";
    EXPECT_FALSE(run->isShown("img_c_thief_get"));
}

TEST(Game1Thief, ALowFruitIsJumpedForWithoutRisingAndRisesToHisHands) {
    auto run = Level1Run::withOneTerm(1);
    ASSERT_TRUE(run);
    const int low = run->freeOfKind(run->askedKind()).front();
    run->dropAt(low, {0.5 * W, 0.86 * H});
    ASSERT_GT(run->slot(low).position().y, BASELINE + 60);
    holdAllAskedBut(*run, low);

    const double start = run->now();
    run->scene().thief().start(Side::Left);
    run->wait(520);
    ASSERT_EQ(run->scene().thief().target(), low);
    const engine::Point at = run->scene().thief().targetAt();
    auto walk = run->shown("img_c_thief_walk");
    ASSERT_TRUE(walk);
    EXPECT_DOUBLE_EQ(walk->xScale, -1) << "from the left he is mirrored to face right";
    EXPECT_DOUBLE_EQ(walk->y, BASELINE);

    // The jump: the apex works out below 0, so he moves across at his baseline.
    run->until(start + 2010);
    auto grab = run->shown("img_c_thief_get");
    ASSERT_TRUE(grab);
    EXPECT_FALSE(run->isShown("img_c_thief_walk"));
    double lowest = 0, highest = H;
    const auto& fruit = run->slot(low).image;
    for (int f = 0; f < 60; ++f) {
        run->app->runFrame();
        EXPECT_DOUBLE_EQ(grab->y, BASELINE);
        if (run->now() > start + 2500) {
            lowest = std::max(lowest, fruit->y);
            highest = std::min(highest, fruit->y);
        }
    }
    // The drop starts below his baseline and rises to it, never above.
    EXPECT_LE(lowest, at.y + 1e-9);
    EXPECT_GE(highest, BASELINE - 1e-9);
    EXPECT_DOUBLE_EQ(fruit->y, BASELINE);
    EXPECT_DOUBLE_EQ(fruit->x, at.x + 154);

    // He runs off carrying it 54 ahead at the height of the baskets.
    auto runner = run->shown("img_c_thief_run");
    ASSERT_TRUE(runner);
    run->wait(700);
    EXPECT_NEAR(fruit->x - runner->x, 54, 1e-6);
    EXPECT_DOUBLE_EQ(fruit->y, BASELINE);
    // Off the screen, the slot regrows at home.
    run->until(start + 4520);
    EXPECT_EQ(run->picture("img_l_score"), "Pic/Number/score_0.png");
    EXPECT_FALSE(run->slot(low).stolen);
    EXPECT_NEAR(run->slot(low).position().x, run->slot(low).home.x, 1e-3);
}

TEST(Game1Thief, HisArrivalJudgesTheBasketOnHisSide) {
    auto run = Level1Run::withOneTerm(1);
    ASSERT_TRUE(run);
    const auto asked = run->freeOfKind(run->askedKind());
    ASSERT_GE(asked.size(), 2u);
    // Held in the basket, the asked fruit makes it right without a release.
    run->dropInto(asked[0], Side::Right, 0, false);
    run->scene().thief().start(Side::Right);
    run->wait(1990);
    EXPECT_EQ(run->picture("img_r_score"), "Pic/Number/score_0.png");
    run->wait(60);
    EXPECT_EQ(run->picture("img_r_score"), "Pic/Number/score_1.png");
    EXPECT_FALSE(run->isShown("img_c_thief_walk")) << "a point sends him away for good";
    EXPECT_FALSE(run->scene().thief().isRunning());
}

TEST(Game1Thief, HeRunsOnBehindThePausePopupAndHisFruitRegrowsUntouchable) {
    auto run = Level1Run::withOneTerm(2);
    ASSERT_TRUE(run);
    run->scene().thief().start(Side::Left);
    run->wait(1000);
    const int target = run->scene().thief().target();
    ASSERT_GE(target, 0);
    // Paused and continued before he takes it: still out of reach.
    ASSERT_TRUE(run->backKey());
    run->wait(100);
    ASSERT_TRUE(run->tap("img_c_continue_btn"));
    EXPECT_FALSE(run->slot(target).image->touchHandler());
    run->wait(200);
    ASSERT_TRUE(run->backKey());
    run->wait(3500);
    EXPECT_FALSE(run->slot(target).stolen) << "regrown at step 9 behind the popup";
    EXPECT_FALSE(run->slot(target).image->touchHandler()) << "and untouchable until play goes on";
    ASSERT_TRUE(run->tap("img_c_continue_btn"));
    EXPECT_TRUE(run->slot(target).image->touchHandler());
}

TEST(Game1Thief, BehindThePausePopupHisArrivalScoresNothing) {
    auto run = Level1Run::withOneTerm(1);
    ASSERT_TRUE(run);
    const int asked = run->freeOfKind(run->askedKind()).front();
    // The right basket is right once the pause lets go of the fruit in it.
    run->dropInto(asked, Side::Right, 0, false);
    run->scene().thief().start(Side::Right);
    run->wait(1000);
    ASSERT_TRUE(run->backKey());
    run->up(1);
    const FruitQuestion question = run->scene().question();
    run->wait(1100 + 1500 + 100);
    EXPECT_EQ(run->picture("img_r_score"), "Pic/Number/score_0.png");
    EXPECT_EQ(run->scene().question().terms, question.terms) << "no new round under the popup";
    EXPECT_TRUE(run->isShown("img_c_pause_popup"));
    EXPECT_EQ(run->scene().frame().matchPhase(), MatchPhase::None);

    // Back in play, the next judging scores it.
    ASSERT_TRUE(run->tap("img_c_continue_btn"));
    run->dropAt(run->freeFruit(false).front(), {0.5 * W, 0.62 * H}, 3);
    EXPECT_EQ(run->picture("img_r_score"), "Pic/Number/score_1.png");
}

TEST(Game1Wither, OnlyUnaskedFreeFruitWitherAndTheirSlotsRegrow) {
    auto run = Level1Run::withOneTerm(3);
    ASSERT_TRUE(run);
    const int heldUnasked = run->freeFruit(false).front();
    run->downOn(1, heldUnasked);
    int withered = 0;
    std::vector<bool> was(25, false);
    for (double end = run->now() + 13000; run->now() < end;) {
        run->app->runFrame();
        for (int i = 0; i < game1::SLOT_COUNT; ++i) {
            const FruitSlot& s = run->slot(i);
            const bool w = !s.isEmpty() && s.withering;
            if (w && !was[std::size_t(i)]) {
                ++withered;
                EXPECT_FALSE(run->isAsked(s.kind())) << s.kind();
                EXPECT_FALSE(s.held);
                EXPECT_NE(i, heldUnasked);
                EXPECT_FALSE(s.image->touchHandler());
            }
            was[std::size_t(i)] = w;
        }
    }
    EXPECT_EQ(withered, 4) << "one every 3000 ms";
    run->up(1);
}

TEST(Game1Wither, ARejectedFruitThatWithersOnTheGrassTakesItsWrongBearAlong) {
    auto run = Level1Run::withOneTerm(1);
    ASSERT_TRUE(run);
    // The first wither shows when the wither timer ticks.
    double tick = 0;
    for (int frame = 0; frame < 400 && tick == 0; ++frame) {
        run->app->runFrame();
        if (!run->slotsWhere([](const FruitSlot& s) { return s.withering; }).empty()) tick = run->now();
    }
    ASSERT_GT(tick, 0);
    const int rejected = run->freeFruit(false).front();
    run->dropInto(rejected, Side::Left, 0, false);
    run->until(tick + 3000 - 400);
    // Every other unasked fruit is held, so the next wither can only take this one.
    int finger = 10;
    for (int i : run->freeFruit(false)) run->downOn(finger++, i);
    run->up(1);
    ASSERT_TRUE(run->isShown("img_l_wrong_bear"));
    // Taken out while it shrinks and left on the grass.
    run->downOn(2, rejected);
    run->move(2, {0.22 * W, 0.64 * H}, 100);
    run->move(2, {0.5 * W, 0.64 * H}, 100);
    run->up(2);
    ASSERT_FALSE(run->slot(rejected).inBasket);
    run->until(tick + 3000 + 20);
    ASSERT_TRUE(run->slot(rejected).withering);
    run->wait(600);
    EXPECT_FALSE(run->isShown("img_l_wrong_bear"));
    EXPECT_TRUE(run->isShown("img_l_bear1"));
    EXPECT_NEAR(run->slot(rejected).position().y, run->slot(rejected).home.y, 1e-3) << "regrown on the tree";
}

}  // namespace
}  // namespace game
