/*
 * Builds a button from two pictures in one group and registers that group as a control, whose
 * press, release, cancel and hover handlers swap the pictures through showPressed. The caller's
 * callbacks run after the swap.
 */
#include "engine/ui/button.h"

namespace engine {

std::shared_ptr<Button> Button::create(Display& display, ControlSet& controls, Group* parent, ButtonOptions options) {
    // The constructor is private, so std::make_shared could not reach it.
    auto button = std::shared_ptr<Button>(new Button());
    button->default_ = display.newImage(button.get(), options.defaultFile);
    button->over_ = display.newImage(button.get(), options.overFile);
    button->over_->isVisible = false;
    (parent ? *parent : display.stage()).insert(button);
    // The control lives and dies with the button's group.
    Button* self = button.get();
    auto onPress = std::move(options.onPress);
    auto onRelease = std::move(options.onRelease);
    controls.add(button, {.style = options.style,
                          .press =
                              [self, onPress] {
                                  self->showPressed(true);
                                  if (onPress) onPress();
                              },
                          .release =
                              [self, onRelease] {
                                  // The resting picture is back before the action runs, so an
                                  // action that asks isPressed() gets false.
                                  self->showPressed(false);
                                  if (onRelease) onRelease();
                              },
                          .cancel = [self] { self->showPressed(false); },
                          .hover = [self](bool over) { self->showPressed(over); },
                          .enabled = std::move(options.enabled),
                          .place = options.place});
    return button;
}

void Button::setTag(const std::string& tag) {
    value = tag;
    default_->value = tag;
    over_->value = tag + "_over";
}

// Leaves exactly one of the two pictures visible. Hovering comes through here too, so isPressed()
// is also true while the button is only hovered.
void Button::showPressed(bool pressed) {
    pressed_ = pressed;
    over_->isVisible = pressed;
    default_->isVisible = !pressed;
}

}  // namespace engine
