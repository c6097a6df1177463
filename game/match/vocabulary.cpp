/*
 * Keeps the shared tables of counts and fruits, builds picture paths from their stems and draws
 * random questions. The fruit tables run parallel, so a fruit's place must be the same in each of
 * them, and in the word tables of each language. Numbers are 1-based and lose one at each lookup;
 * the stem lookups use at(), which throws for a number out of range.
 */
#include "game/match/vocabulary.h"

#include <algorithm>
#include <cassert>

namespace game {

namespace {

// Lower-case stems the asset files are named by, in fruit order.
const std::array<std::string, FRUIT_KINDS> FRUIT_STEMS = {"apple", "banana", "lemon", "orange", "tomato"};
const std::array<std::string, FRUIT_KINDS> COLOUR_STEMS = {"red", "yellow", "green", "orange", "red"};
const std::array<std::string, COUNT_KINDS> COUNT_STEMS = {"one", "two", "three"};

}  // namespace

const std::array<std::string, COUNT_KINDS>& numberWords() {
    static const std::array<std::string, COUNT_KINDS> words = {"One", "Two", "Three"};
    return words;
}

const std::array<std::string, FRUIT_KINDS>& fruitNames() {
    static const std::array<std::string, FRUIT_KINDS> names = {"Apple", "Banana", "Lemon", "Orange", "Tomato"};
    return names;
}

int fruitNamed(const std::string& name) {
    const auto& names = fruitNames();
    const auto found = std::find(names.begin(), names.end(), name);
    // Fruits start at 1, which leaves 0 free to mean not found.
    return found == names.end() ? 0 : int(found - names.begin()) + 1;
}

const std::array<std::string, FRUIT_KINDS>& fruitImages() {
    // Built once, at the first call; later calls return the same array, so the reference stays
    // good.
    static const std::array<std::string, FRUIT_KINDS> images = [] {
        std::array<std::string, FRUIT_KINDS> out;
        for (int i = 0; i < FRUIT_KINDS; ++i) out[i] = "Pic/Fruit/" + FRUIT_STEMS[i] + ".png";
        return out;
    }();
    return images;
}

const std::array<std::string, FRUIT_KINDS>& fruitColours() {
    static const std::array<std::string, FRUIT_KINDS> colours = {"Red", "Yellow", "Green", "Orange", "Red"};
    return colours;
}

const std::string& fruitStem(int fruit) { return FRUIT_STEMS.at(std::size_t(fruit - 1)); }

const std::string& countStem(int count) { return COUNT_STEMS.at(std::size_t(count - 1)); }

std::string numberImage(int number) {
    assert(number >= 0 && number <= 10);
    return "Pic/Number/score_" + std::to_string(number) + ".png";
}

std::string numberButtonImage(int count) { return "Pic/Game3/" + COUNT_STEMS.at(count - 1) + "_btn.png"; }

std::string fruitButtonImage(int fruit) { return "Pic/Game3/" + FRUIT_STEMS.at(fruit - 1) + "_btn.png"; }

std::string colourButtonImage(int fruit) { return "Pic/Game3/colour_" + COLOUR_STEMS.at(fruit - 1) + "_btn.png"; }

// A question without terms gives 0.
int FruitQuestion::total() const {
    int sum = 0;
    for (const FruitTerm& t : terms) sum += t.count;
    return sum;
}

FruitQuestion chooseFruitQuestion(engine::Random& random, int drawsPerTerm) {
    FruitQuestion question;
    const int termCount = random.range(1, MAX_TERMS);
    std::array<bool, FRUIT_KINDS> taken{};
    for (int t = 0; t < termCount; ++t) {
        FruitTerm term;
        term.count = random.range(1, COUNT_KINDS);
        // At least one draw is made even when drawsPerTerm is 0 or less; without it the term would
        // keep its default fruit, 1. With drawsPerTerm 2 and fruit 2 taken, drawing 2 and then 4
        // gives 4, while drawing 2 twice lets fruit 2 repeat.
        for (int draw = 0; draw < std::max(1, drawsPerTerm); ++draw) {
            term.fruit = random.range(1, FRUIT_KINDS);
            if (!taken[term.fruit - 1]) break;
        }
        // Marked after the draws, so a term is compared only with the ones before it.
        taken[term.fruit - 1] = true;
        question.terms.push_back(term);
    }
    return question;
}

}  // namespace game
