/*
 * Checks the boards that chooseBoard draws for a question, over many draws from fixed seeds.
 * fruitCounts reduces a board's slots to a count per fruit, so boards can be compared without
 * regard to position. One test holds both kinds of board to their rule, one looks at where the
 * pictures land, and one at what a non-matching board may contain.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/scene/game2_rules.h"

namespace game {
namespace {

std::map<int, int> fruitCounts(const std::vector<int>& fruits) {
    std::map<int, int> counts;
    for (int f : fruits) ++counts[f];
    return counts;
}

TEST(Game2Board, MatchingShowsExactlyTheAskedFruitAndNonMatchingNeverTheFirstTermsFruit) {
    const FruitQuestion questions[] = {
        {{{1, 1}}},
        {{{1, 1}, {2, 2}}},
        {{{3, 4}, {3, 5}, {3, 2}}},
        {{{2, 3}, {1, 3}}},  // a fruit in two terms shows the sum of both counts
    };
    engine::Random random(3);
    for (const FruitQuestion& q : questions) {
        std::map<int, int> asked;
        // Summed, not assigned, since a fruit may come in two terms: {2, 3} and {1, 3} ask for
        // three of fruit 3, and a matching board must show three.
        for (const FruitTerm& t : q.terms) asked[t.fruit] += t.count;
        int kinds[2] = {0, 0};
        for (int i = 0; i < 400; ++i) {
            const Game2Board board = chooseBoard(random, q);
            ASSERT_EQ(int(board.fruitInSlot.size()), q.total());
            for (int f : board.fruitInSlot) ASSERT_TRUE(f >= 1 && f <= 5) << "every slot 1 to N is filled";
            const auto counts = fruitCounts(board.fruitInSlot);
            if (board.kind == BoardKind::Matching) {
                ++kinds[0];
                EXPECT_EQ(counts, asked);
                EXPECT_EQ(board.rightAnswer(), Answer::Yes);
            } else {
                ++kinds[1];
                EXPECT_EQ(counts.count(q.terms.front().fruit), 0u);
                EXPECT_EQ(board.rightAnswer(), Answer::No);
            }
        }
        // Of 400 draws both kinds must pass 150, so each lies between 151 and 249: roughly even,
        // with room for chance.
        EXPECT_GT(kinds[0], 150);
        EXPECT_GT(kinds[1], 150);
    }
}

TEST(Game2Board, PicturesAreSpreadOverTheSlotsAtRandom) {
    // 2 Bananas & 1 Lemon on a matching board: the lemon lands in each of
    // slots 1 to 3 now and then.
    engine::Random random(8);
    // Holds only slots where the lemon was seen, so three entries mean it reached every slot at
    // least once.
    std::map<std::size_t, int> lemonSlot;
    for (int i = 0; i < 300; ++i) {
        const Game2Board board = chooseBoard(random, {{{2, 2}, {1, 3}}});
        if (board.kind != BoardKind::Matching) continue;
        for (std::size_t s = 0; s < 3; ++s)
            if (board.fruitInSlot[s] == 3) ++lemonSlot[s];
    }
    EXPECT_EQ(lemonSlot.size(), 3u);
}

TEST(Game2Board, NonMatchingBoardsMayStillShowTheOtherTermsInTheirNumbers) {
    // 1 Apple & 2 Bananas: two bananas and one lemon is a non-matching board.
    engine::Random random(2);
    bool seen = false;
    for (int i = 0; i < 3000 && !seen; ++i) {
        const Game2Board board = chooseBoard(random, {{{1, 1}, {2, 2}}});
        seen = board.kind == BoardKind::NonMatching &&
               fruitCounts(board.fruitInSlot) == std::map<int, int>{{2, 2}, {3, 1}};
    }
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace game
