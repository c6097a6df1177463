#pragma once

#include "engine/app/app.h"
#include "game/match/spoken_words.h"
#include "game/scene/layout.h"

namespace game {

/// Level 1's question board at the top of the screen and the question
/// written on it. A long question is scaled down just enough to stay on
/// the board's pale face, keeping its font, colour and growth.
class Game1Board {
public:
    static constexpr double TEXT_SMALL = 0.6;
    static constexpr double TEXT_GROWN = 1.2;
    static constexpr double GROW_MS = 500;
    /// The width the grown text may take on the board's face.
    static constexpr double TEXT_ROOM = 520;

    /// Builds the board and its hidden text on `group`; raised on an iPad.
    Game1Board(engine::App& app, engine::Group& group, const MenuLayout& layout);

    /// Writes `question` in `words` and grows it from small to full size.
    void show(const FruitQuestion& question, const WordTable& words);
    /// Hides and empties the text, back at its small size.
    void clear();
    /// Puts the board and its text above everything now on the group.
    void toFront();

private:
    engine::App& app_;
    engine::TweenSet tweens_{app_.tweens()};  // what this starts goes with it
    engine::ImagePtr board_;
    engine::TextPtr text_;
};

}  // namespace game
