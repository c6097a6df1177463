#pragma once

#include <functional>
#include <vector>

#include "engine/app/app.h"
#include "game/match/side.h"
#include "game/scene/game3_rules.h"

namespace game {

/// A level-3 question on screen for one bear: the fruit pictures on its
/// board and its number, fruit and colour buttons in a random order, with
/// the pressed look of the button answered. All of it goes with the object.
class Game3Question {
public:
    struct AnswerButton {
        level3::Category kind;
        int shown;
        bool correct;
        int slot;  ///< 1 to 3, top to bottom
        engine::ImagePtr picture;
    };

    /// Shows `question` for `side`. With `onTouch`, the buttons are controls
    /// of `controls`: the first touch event on one, while input is open,
    /// answers with it.
    Game3Question(engine::App& app, engine::ControlSet& controls, engine::Group& group, Side side,
                  const level3::Question& question, std::function<void(const AnswerButton&)> onTouch);
    ~Game3Question();
    Game3Question(const Game3Question&) = delete;
    Game3Question& operator=(const Game3Question&) = delete;

    Side side() const { return side_; }
    const AnswerButton& trueButton() const;
    /// The y of a button slot, 1 to 3.
    static double slotY(int slot);

    /// Whether the buttons take touches (never for the robot's side).
    void setInputOpen(bool open) { inputOpen_ = open && onTouch_; }
    /// Draws the pressed look over `button`.
    void drawPressed(const AnswerButton& button);
    void removePressed();

private:
    engine::App& app_;
    engine::TweenSet tweens_{app_.tweens()};  // what this starts goes with it
    engine::ControlSet& controls_;
    engine::Group& group_;
    Side side_;
    std::function<void(const AnswerButton&)> onTouch_;
    bool inputOpen_ = false;
    std::vector<engine::ImagePtr> fruitPictures_;
    std::vector<AnswerButton> buttons_;
    engine::ImagePtr pressed_;
};

}  // namespace game
