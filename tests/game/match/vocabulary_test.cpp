/*
 * Checks how random fruit questions are put together and what the word and picture tables hold at
 * given numbers. The question tests draw thousands of questions from a seeded generator, so a
 * failure repeats on the next run. The second argument caps how many draws a term makes in search
 * of a fruit not yet used.
 */
#include "game/match/vocabulary.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

TEST(ChooseFruitQuestion, TermsCountsAndFruitsStayInRange) {
    engine::Random random(11);
    std::set<std::size_t> termCounts;
    for (int i = 0; i < 2000; ++i) {
        const FruitQuestion q = chooseFruitQuestion(random, 100);
        ASSERT_GE(q.terms.size(), 1u);
        ASSERT_LE(q.terms.size(), 3u);
        termCounts.insert(q.terms.size());
        std::set<int> fruits;
        int total = 0;
        for (const FruitTerm& t : q.terms) {
            ASSERT_GE(t.count, 1);
            ASSERT_LE(t.count, 3);
            ASSERT_GE(t.fruit, 1);
            ASSERT_LE(t.fruit, 5);
            fruits.insert(t.fruit);
            total += t.count;
        }
        // The set drops repeats, so equal sizes mean that no fruit came twice.
        EXPECT_EQ(fruits.size(), q.terms.size()) << "100 draws always find a free fruit";
        EXPECT_EQ(q.total(), total);
    }
    EXPECT_EQ(termCounts, (std::set<std::size_t>{1, 2, 3}));
}

TEST(ChooseFruitQuestion, FiveDrawsRepeatAFruitInAboutOneThreeTermQuestionInAHundred) {
    engine::Random random(5);
    int threeTerm = 0, repeats = 0;
    for (int i = 0; i < 60000; ++i) {
        const FruitQuestion q = chooseFruitQuestion(random, 5);
        if (q.terms.size() != 3) continue;
        ++threeTerm;
        std::set<int> fruits;
        for (const FruitTerm& t : q.terms) fruits.insert(t.fruit);
        if (fruits.size() < 3) ++repeats;
    }
    // (1/5)^5 + (2/5)^5 is a little over 1%.
    const double rate = double(repeats) / threeTerm;
    // A draw hits a used fruit with chance 1/5 for the second term and 2/5 for the third; five
    // misses in a row give 0.00032 + 0.01024 = 0.01056, and the bounds leave room for chance on
    // both sides.
    EXPECT_GT(rate, 0.006);
    EXPECT_LT(rate, 0.016);
}

TEST(Vocabulary, TablesByIndex) {
    // The name tables count from 0 while fruit numbers start at 1, so index 4 is fruit 5. The
    // button functions take the number itself, as 3 for lemon.
    EXPECT_EQ(numberWords()[2], "Three");
    EXPECT_EQ(fruitNames()[4], "Tomato");
    EXPECT_EQ(fruitImages()[1], "Pic/Fruit/banana.png");
    EXPECT_EQ(numberImage(0), "Pic/Number/score_0.png");
    EXPECT_EQ(numberImage(10), "Pic/Number/score_10.png");
    EXPECT_EQ(numberButtonImage(2), "Pic/Game3/two_btn.png");
    EXPECT_EQ(fruitButtonImage(3), "Pic/Game3/lemon_btn.png");
    // Apple and tomato share the colour name and the button.
    EXPECT_EQ(fruitColours()[0], fruitColours()[4]);
    EXPECT_EQ(colourButtonImage(1), "Pic/Game3/colour_red_btn.png");
    EXPECT_EQ(colourButtonImage(5), "Pic/Game3/colour_red_btn.png");
    // The colour orange has its own swatch, never the orange fruit's button.
    EXPECT_EQ(colourButtonImage(4), "Pic/Game3/colour_orange_btn.png");
    EXPECT_NE(colourButtonImage(4), fruitButtonImage(4));
}

}  // namespace
}  // namespace game
