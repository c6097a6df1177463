#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/random.h"

// The counts one to three and the five fruits every level drills. Counts
// and fruits are 1-based, as the players see them: entry i of a table is
// at index i - 1.
namespace game {

inline constexpr int COUNT_KINDS = 3;
inline constexpr int FRUIT_KINDS = 5;
inline constexpr int MAX_TERMS = 3;

/// "One", "Two", "Three": the table counts are drawn from.
const std::array<std::string, COUNT_KINDS>& numberWords();
/// "Apple", "Banana", "Lemon", "Orange", "Tomato".
const std::array<std::string, FRUIT_KINDS>& fruitNames();
/// The fruit (1 to 5) of a name of fruitNames() ("Lemon" is 3); 0 for any other word.
int fruitNamed(const std::string& name);
/// "Pic/Fruit/apple.png", ... in fruit order.
const std::array<std::string, FRUIT_KINDS>& fruitImages();
/// The colour names of the fruits; apple and tomato are both "Red".
const std::array<std::string, FRUIT_KINDS>& fruitColours();

/// The lower-case names the asset files are named by: fruit 1 to 5
/// ("lemon"), count 1 to 3 ("two").
const std::string& fruitStem(int fruit);
const std::string& countStem(int count);

/// The picture of a whole number 0 to 10 ("Pic/Number/score_3.png").
std::string numberImage(int number);

/// Level 3's answer-button pictures (the pressed looks add "_over").
/// By count 1 to 3: "Pic/Game3/two_btn.png".
std::string numberButtonImage(int count);
/// By fruit 1 to 5: "Pic/Game3/lemon_btn.png".
std::string fruitButtonImage(int fruit);
/// By fruit 1 to 5, the patterned swatch of its colour:
/// "Pic/Game3/colour_red_btn.png" for both apple and tomato.
std::string colourButtonImage(int fruit);

/// So many of one fruit.
struct FruitTerm {
    int count = 1;  ///< 1 to 3
    int fruit = 1;  ///< 1 to 5
    bool operator==(const FruitTerm&) const = default;
};

/// A question of one to three terms, in the order they are said.
struct FruitQuestion {
    std::vector<FruitTerm> terms;
    /// How many fruit pictures the question asks for (1 to 9).
    int total() const;
};

/// Draws a question: 1 to 3 terms, each a count 1 to 3 and a fruit that
/// no earlier term has, drawn at most `drawsPerTerm` times; when every draw
/// hits a taken fruit the last draw stands, so a fruit can repeat.
FruitQuestion chooseFruitQuestion(engine::Random& random, int drawsPerTerm);

}  // namespace game
