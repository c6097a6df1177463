// What a basket must hold to score, and where its area ends.

#include "game/scene/game1_rules.h"

#include <gtest/gtest.h>

namespace game::game1 {
namespace {

TEST(Game1Basket, HoldsExactlyTheAskedFruitAndNothingElse) {
    const FruitQuestion twoBananasOneOrange{{{2, 2}, {1, 4}}};
    const struct {
        std::vector<std::string> basket;
        bool scores;
    } cases[] = {
        {{"Banana", "Orange", "Banana"}, true},
        {{"Banana", "Banana"}, false},                      // one short
        {{"Banana", "Banana", "Orange", "Banana"}, false},  // an extra of an asked kind
        {{"Banana", "Banana", "Orange", "Apple"}, false},   // an unasked one
        {{"Banana", "Orange", "Orange"}, false},            // the right total, the wrong mix
        {{}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(basketAnswers(twoBananasOneOrange, c.basket), c.scores);

    // A fruit named in two terms is asked for by their sum.
    const FruitQuestion applesTwice{{{2, 1}, {1, 1}}};
    EXPECT_TRUE(basketAnswers(applesTwice, {"Apple", "Apple", "Apple"}));
    EXPECT_FALSE(basketAnswers(applesTwice, {"Apple", "Apple"}));
}

TEST(Game1Basket, BothBoundsOfAnAreaLieOutsideIt) {
    const BasketArea& left = basketArea(Side::Left);
    EXPECT_TRUE(left.contains({0.2 * W, 0.75 * H}));
    for (engine::Point edge : {engine::Point{0.1 * W, 0.75 * H}, engine::Point{0.334 * W, 0.75 * H},
                               engine::Point{0.2 * W, 0.7 * H}, engine::Point{0.2 * W, 0.8 * H}})
        EXPECT_FALSE(left.contains(edge)) << edge.x << "," << edge.y;
    EXPECT_TRUE(basketArea(Side::Right).contains({0.7 * W, 0.79 * H}));
    EXPECT_FALSE(basketArea(Side::Right).contains({0.2 * W, 0.75 * H}));
}

}  // namespace
}  // namespace game::game1
