// Level 3's question draw: exactly one true button, false values drawn
// fairly, colours compared by name, and a random order of the slots.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/match/vocabulary.h"
#include "game/scene/game3_rules.h"

namespace game {
namespace {

using level3::Category;

TEST(Game3Question, ExactlyOneButtonIsTrueAndFalseColoursNeverShareTheTrueName) {
    engine::Random random(11);
    std::map<Category, int> trueCategory;
    for (int i = 0; i < 3000; ++i) {
        const level3::Question q = level3::chooseQuestion(random);
        ASSERT_GE(q.count, 1);
        ASSERT_LE(q.count, 3);
        ASSERT_GE(q.fruit, 1);
        ASSERT_LE(q.fruit, 5);
        int trues = 0;
        for (Category c : {Category::Number, Category::Fruit, Category::Colour}) trues += level3::isTrue(q, c);
        ASSERT_EQ(trues, 1) << "count " << q.count << " fruit " << q.fruit;
        ASSERT_TRUE(level3::isTrue(q, q.category));
        ++trueCategory[q.category];
    }
    for (Category c : {Category::Number, Category::Fruit, Category::Colour}) EXPECT_NEAR(trueCategory[c], 1000, 120);
}

TEST(Game3Question, RedCountsTwiceAsAFalseColour) {
    // For a banana the false colour is red half the time (apple and tomato).
    engine::Random random(5);
    std::map<std::string, int> falseColours;
    int bananas = 0;
    while (bananas < 4000) {
        const level3::Question q = level3::chooseQuestion(random);
        if (q.fruit != 2 || q.category == Category::Colour) continue;
        ++bananas;
        ++falseColours[fruitColours()[std::size_t(q.shownColour - 1)]];
    }
    EXPECT_NEAR(falseColours["Red"], 2000, 150);
    EXPECT_NEAR(falseColours["Green"], 1000, 120);
    EXPECT_NEAR(falseColours["Orange"], 1000, 120);
    EXPECT_EQ(falseColours.count("Yellow"), 0u);
}

TEST(Game3Question, TomatoAndAppleShareTheRedButtonAndAnOrangeFruitIsNotTheOrangeColour) {
    EXPECT_EQ(colourButtonImage(5), "Pic/Game3/colour_red_btn.png");
    EXPECT_EQ(colourButtonImage(1), "Pic/Game3/colour_red_btn.png");
    // Two oranges with the number true: the colour button showing the
    // apple's red is false, the one showing the orange's orange is true.
    level3::Question q{
        .count = 2, .fruit = 4, .category = Category::Number, .shownNumber = 2, .shownFruit = 1, .shownColour = 1};
    EXPECT_FALSE(level3::isTrue(q, Category::Colour));
    q.shownColour = 4;
    EXPECT_TRUE(level3::isTrue(q, Category::Colour));
    // A tomato's colour shown by the apple's entry is still true: by name.
    const level3::Question tomato{.count = 1, .fruit = 5, .category = Category::Colour, .shownColour = 1};
    EXPECT_TRUE(level3::isTrue(tomato, Category::Colour));
}

TEST(Game3Question, SlotsAreEveryOrderOfTheThreeButtons) {
    engine::Random random(3);
    std::map<std::array<int, 3>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        const auto slots = level3::chooseSlots(random);
        ASSERT_EQ(std::set<int>(slots.begin(), slots.end()), (std::set<int>{1, 2, 3}));
        ++orders[slots];
    }
    EXPECT_EQ(orders.size(), 6u);
    for (const auto& [order, n] : orders) EXPECT_NEAR(n, 1000, 130);
}

}  // namespace
}  // namespace game
