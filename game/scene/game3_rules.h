#pragma once

#include <array>

#include "engine/core/random.h"

// What a level-3 question is and how it is drawn.
namespace game {

namespace level3 {

/// Which of the three answer buttons is the true one.
enum class Category { Number = 1, Fruit = 2, Colour = 3 };

/// One served turn: so many pictures of one fruit, and what the number,
/// fruit and colour buttons show; exactly one of them is true.
struct Question {
    int count = 1;  ///< 1 to 3 pictures
    int fruit = 1;  ///< 1 to 5
    Category category = Category::Number;
    int shownNumber = 1;  ///< 1 to 3
    int shownFruit = 1;   ///< 1 to 5
    int shownColour = 1;  ///< a fruit index: its colour is shown
};

/// Bounds on the redraws of a false value and of a free answer slot.
inline constexpr int FALSE_VALUE_DRAWS = 1000;
inline constexpr int SLOT_DRAWS = 100;

/// Draws a question; a false colour never has the true colour's name.
Question chooseQuestion(engine::Random& random);
/// Whether the button of `category` shows a true value of `question`.
bool isTrue(const Question& question, Category category);
/// The answer slot (1 to 3) of the number, fruit and colour buttons, in a
/// uniformly random order.
std::array<int, 3> chooseSlots(engine::Random& random);

}  // namespace level3

}  // namespace game
