/*
 * Puts one question on screen for one bear and reports which answer button was touched. The
 * constructor places the fruit pictures, draws a random slot for each button and, if given a
 * callback, registers the buttons as touch controls. Touches count only while inputOpen_ is true,
 * which the owner switches as the match pauses or an answer is taken. The pressed look is a
 * separate picture over the button, and the destructor takes down everything that was placed.
 */
#include "game/scene/game3_question.h"

#include "game/config.h"
#include "game/match/vocabulary.h"
#include "game/scene/pictures.h"
#include "game/scene/screen_kit.h"

namespace game {

namespace {

using level3::Category;

constexpr double SLOT_X[2] = {0.085 * W, 0.915 * W};
constexpr double SLOT_Y[3] = {0.63 * H, 0.73 * H, 0.83 * H};
constexpr double BUTTON_SCALE = 0.8;
// By side, then by picture. Three places per board, so a question's count must not go above 3.
constexpr double FRUIT_X[2][3] = {{0.1675 * W, 0.2475 * W, 0.3275 * W}, {0.6675 * W, 0.7475 * W, 0.8275 * W}};
constexpr double FRUIT_Y = 0.46 * H;
constexpr double FRUIT_SCALE_FROM = 0.6;
constexpr double FRUIT_SCALE_TO = 0.9;
constexpr double QUESTION_FRUIT_GROW_MS = 300;

// For a colour button the shown value is a fruit index that stands for that fruit's colour.
std::string buttonPicture(Category kind, int shown) {
    switch (kind) {
        case Category::Number: return numberButtonImage(shown);
        case Category::Fruit: return fruitButtonImage(shown);
        case Category::Colour: return colourButtonImage(shown);
    }
    return {};
}

const char* buttonThing(Category kind) {
    switch (kind) {
        case Category::Number: return "number_btn";
        case Category::Fruit: return "fruit_btn";
        case Category::Colour: return "colour_btn";
    }
    return "";
}

}  // namespace

Game3Question::Game3Question(engine::App& app, engine::ControlSet& controls, engine::Group& group, Side side,
                             const level3::Question& question, std::function<void(const AnswerButton&)> onTouch)
    : app_(app), controls_(controls), group_(group), side_(side), onTouch_(std::move(onTouch)) {
    engine::Display& display = app.display();
    const std::size_t i = sideIndex(side);
    for (int n = 0; n < question.count; ++n) {
        // Fruits are numbered from 1 and the picture list from 0, so fruit 1 is entry 0.
        auto picture = placeImage(display, &group, fruitImages().at(std::size_t(question.fruit - 1)),
                                  sideTag(side, "fruit"), FRUIT_X[i][n], FRUIT_Y);
        picture->xScale = picture->yScale = FRUIT_SCALE_FROM;
        tweens_.to(picture, {.xScale = FRUIT_SCALE_TO, .yScale = FRUIT_SCALE_TO}, {.timeMs = QUESTION_FRUIT_GROW_MS});
        fruitPictures_.push_back(picture);
    }

    // Entry 0 is the slot of the number button, 1 of the fruit button and 2 of the colour button.
    // With {2, 3, 1} the colour button is on top, then number, then fruit.
    const std::array<int, 3> slots = level3::chooseSlots(app.random());
    const std::array<std::pair<Category, int>, 3> shown = {std::pair{Category::Number, question.shownNumber},
                                                           std::pair{Category::Fruit, question.shownFruit},
                                                           std::pair{Category::Colour, question.shownColour}};
    buttons_.reserve(shown.size());
    for (std::size_t b = 0; b < shown.size(); ++b) {
        const auto [kind, value] = shown[b];
        // Truth is worked out from the values shown, so it agrees with what the player sees.
        AnswerButton button{kind, value, level3::isTrue(question, kind), slots[b], nullptr};
        button.picture = placeImage(display, &group, buttonPicture(kind, value), sideTag(side, buttonThing(kind)),
                                    SLOT_X[i], SLOT_Y[slots[b] - 1]);
        button.picture->xScale = button.picture->yScale = BUTTON_SCALE;
        // Without a callback the buttons are plain pictures. The release handler keeps the index
        // b, not a reference to the local button, and looks the entry up in buttons_ when touched.
        if (onTouch_) {
            // Any first touch event on a live button answers; once closed,
            // touches pass through to whatever lies beneath.
            controls_.add(button.picture, {.style = engine::TouchStyle::FirstTouch,
                                           .release = [this, b] { onTouch_(buttons_[b]); },
                                           .enabled = [this] { return inputOpen_; }});
        }
        buttons_.push_back(button);
    }
    // Opened last, when all the buttons are in buttons_. Without a callback input stays closed,
    // and setInputOpen(true) cannot open it either.
    inputOpen_ = bool(onTouch_);
}

Game3Question::~Game3Question() {
    removePressed();
    for (AnswerButton& b : buttons_) {
        // The control's handlers hold this object's pointer, so they must be gone before it is.
        controls_.remove(b.picture.get());
        b.picture->removeSelf();
    }
    for (auto& p : fruitPictures_) p->removeSelf();
}

const Game3Question::AnswerButton& Game3Question::trueButton() const {
    for (const AnswerButton& b : buttons_)
        if (b.correct) return b;
    return buttons_.front();  // never: exactly one button is true
}

// The slot must be 1 to 3; there is no range check. Slot 1 gives 0.63 * H, the top one.
double Game3Question::slotY(int slot) { return SLOT_Y[slot - 1]; }

void Game3Question::drawPressed(const AnswerButton& button) {
    // Clears an earlier pressed look first, so at most one is on screen.
    removePressed();
    pressed_ = placeImage(app_.display(), &group_, pressed(buttonPicture(button.kind, button.shown)),
                          sideTag(side_, "btn_over"), SLOT_X[sideIndex(side_)], SLOT_Y[button.slot - 1]);
    pressed_->xScale = pressed_->yScale = BUTTON_SCALE;
}

void Game3Question::removePressed() {
    if (!pressed_) return;
    pressed_->removeSelf();
    pressed_.reset();
}

}  // namespace game
