#pragma once

#include <vector>

#include "engine/core/random.h"
#include "game/match/vocabulary.h"

// What a level-2 board shows and which answer is right.
namespace game {

enum class Answer { Yes, No };

/// A matching board shows exactly the asked fruit; a non-matching one
/// never shows the first term's fruit. The kind alone decides the answer.
enum class BoardKind { Matching, NonMatching };

/// A laid-out board of level 2.
struct Game2Board {
    BoardKind kind = BoardKind::Matching;
    /// The fruit (1 to 5) in slots 1 to N, N being the question's total.
    std::vector<int> fruitInSlot;
    Answer rightAnswer() const { return kind == BoardKind::Matching ? Answer::Yes : Answer::No; }
};

/// Draws the board kind with equal chance and spreads the board's N
/// pictures over slots 1 to N at random.
Game2Board chooseBoard(engine::Random& random, const FruitQuestion& question);

}  // namespace game
