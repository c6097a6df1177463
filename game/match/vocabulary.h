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
/// The spoken numbers one to five ("Audio/Num/one.mp3", ...); questions
/// speak only the first three.
const std::array<std::string, 5>& numberSounds();
/// "Apple", "Banana", "Lemon", "Orange", "Tomato".
const std::array<std::string, FRUIT_KINDS>& fruitNames();
/// "Pic/Fruit/apple.png", ... in fruit order.
const std::array<std::string, FRUIT_KINDS>& fruitImages();
/// "Audio/Fruit/apple.mp3", ... in fruit order.
const std::array<std::string, FRUIT_KINDS>& fruitSounds();
/// The colour names of the fruits; apple and tomato are both "Red".
const std::array<std::string, FRUIT_KINDS>& fruitColours();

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

/// The written question: "2 Bananas & 1 Lemon" with the separator " & ".
/// Counts 2 and 3 add a bare "s" to the name ("3 Tomatos").
std::string questionText(const FruitQuestion& question, const std::string& separator);

}  // namespace game
