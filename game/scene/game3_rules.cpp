/*
 * Draws the random content of a question and the order of its buttons, and judges which button is
 * true. One category is picked to be true and the other two get values redrawn until they are
 * false. Redraws are bounded, with a plain search behind them, so drawing always ends.
 */
#include "game/scene/game3_rules.h"

#include <string>

#include "game/match/vocabulary.h"

namespace game {

namespace level3 {

namespace {

// A draw from lo to hi until `fits`; past the bound the first value that
// fits is taken, so a false button can never show a true value.
template <class Fits>
int drawUntil(engine::Random& random, int lo, int hi, int bound, Fits fits) {
    for (int draw = 0; draw < bound; ++draw) {
        const int v = random.range(lo, hi);
        if (fits(v)) return v;
    }
    for (int v = lo; v <= hi; ++v)
        if (fits(v)) return v;
    // Reached only if nothing from lo to hi fits.
    return lo;
}

const std::string& colourOf(int fruit) { return fruitColours().at(std::size_t(fruit - 1)); }

}  // namespace

Question chooseQuestion(engine::Random& random) {
    Question q;
    q.count = random.range(1, COUNT_KINDS);
    q.fruit = random.range(1, FRUIT_KINDS);
    q.category = Category(random.range(1, 3));
    const std::string& colour = colourOf(q.fruit);
    // The true button copies the real count; otherwise the count is excluded. With two pictures a
    // false number is 1 or 3.
    q.shownNumber = q.category == Category::Number
                        ? q.count
                        : drawUntil(random, 1, COUNT_KINDS, FALSE_VALUE_DRAWS, [&](int v) { return v != q.count; });
    q.shownFruit = q.category == Category::Fruit
                       ? q.fruit
                       : drawUntil(random, 1, FRUIT_KINDS, FALSE_VALUE_DRAWS, [&](int v) { return v != q.fruit; });
    // Compares colour names, not indexes: a different fruit of the same colour would make the
    // button true as well.
    q.shownColour = q.category == Category::Colour ? q.fruit
                                                   : drawUntil(random, 1, FRUIT_KINDS, FALSE_VALUE_DRAWS,
                                                               [&](int v) { return colourOf(v) != colour; });
    return q;
}

bool isTrue(const Question& question, Category category) {
    switch (category) {
        case Category::Number: return question.shownNumber == question.count;
        case Category::Fruit: return question.shownFruit == question.fruit;
        case Category::Colour: return colourOf(question.shownColour) == colourOf(question.fruit);
    }
    return false;
}

std::array<int, 3> chooseSlots(engine::Random& random) {
    std::array<int, 3> slots{};
    std::array<bool, 3> taken{};
    for (int& slot : slots) {
        // At least one slot is free at each draw, so the result is always an unused one. After 2
        // and 3 are taken, only 1 fits.
        slot = drawUntil(random, 1, 3, SLOT_DRAWS, [&](int s) { return !taken[std::size_t(s - 1)]; });
        taken[std::size_t(slot - 1)] = true;
    }
    return slots;
}

}  // namespace level3

}  // namespace game
