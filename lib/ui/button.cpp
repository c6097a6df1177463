/*
 * Shows one of two pictures and turns touches and taps into PRESSED and RELEASED events of its
 * own. listen() registers the one listener that fits the mode, onTouch or onTap changes the state
 * through setPressed, and tell() then sends the event, so its listeners find the new state already
 * set.
 */
#include "lib/ui/button.h"

#include "lib/display/stage.h"

namespace lib::ui {

using events::TouchEvent;

std::shared_ptr<Button> Button::create(display::Stage& stage, double x, double y, const std::string& normalPath,
                                       const std::string& pressedPath) {
    auto button = std::shared_ptr<Button>(new Button(stage));
    button->normal_ = display::Image::create(stage, normalPath);
    button->pressed_ = display::Image::create(stage, pressedPath);
    button->insert(button->normal_);
    button->insert(button->pressed_);
    button->pressed_->setVisible(false);
    button->setPosition(x, y);
    button->setBlockTouch(true);
    // The listeners hold a plain pointer: a shared one would make the button own itself through
    // its members and never be freed.
    button->touchListener_ = events::listenerOf<TouchEvent>([b = button.get()](TouchEvent& e) { b->onTouch(e); });
    button->tapListener_ = events::listenerOf<TouchEvent>([b = button.get()](TouchEvent& e) { b->onTap(e); });
    button->listen();
    return button;
}

void Button::listen() {
    // Both come off first, so a call that changes nothing does not register a listener twice.
    removeEventListener(TouchEvent::TOUCH, touchListener_);
    removeEventListener(TouchEvent::TAP, tapListener_);
    if (!isEnabled_) return;
    if (isSwitch_)
        addEventListener(TouchEvent::TAP, tapListener_);
    else
        addEventListener(TouchEvent::TOUCH, touchListener_);
}

void Button::setPressed(bool pressed) {
    isPressed_ = pressed;
    pressed_->setVisible(pressed);
    normal_->setVisible(!pressed);
}

void Button::setSwitch(bool isSwitch) {
    isSwitch_ = isSwitch;
    listen();
}

void Button::setEnabled(bool enabled) {
    isEnabled_ = enabled;
    listen();
}

void Button::setText(const std::string& text, double size, const graphics::Color& color, const std::string& font) {
    if (textObj_) textObj_->removeSelf();
    textObj_ = display::TextObject::create(stage(), text, 0, 0, size, color, font);
    textObj_->setAnchor(0.5, 0.5);
    textObj_->setPosition(0, 0);
    insert(textObj_);
}

void Button::tell(std::string_view name, const TouchEvent& from) {
    // The phase is not copied; only the fields set here pass from the touch to the new event.
    TouchEvent e(name, from.x, from.y);
    e.xStart = from.xStart;
    e.yStart = from.yStart;
    e.id = from.id;
    e.time = from.time;
    dispatchEvent(e);
}

void Button::onTouch(TouchEvent& touch) {
    // Keeps the button alive while listeners run, should one let go of it.
    auto self = std::static_pointer_cast<Button>(shared_from_this());
    if (touch.phase == "began") {
        stage().requestFocus(self);
        setPressed(true);
        tell(TouchEvent::PRESSED, touch);
    } else if (touch.phase != "moved" && stage().focus() == self) {
        // A touch that began elsewhere ends here without the focus and is left alone. The focus is
        // given up before RELEASED is told.
        stage().setFocus(nullptr);
        setPressed(false);
        tell(TouchEvent::RELEASED, touch);
    }
}

void Button::onTap(TouchEvent& tap) {
    setPressed(!isPressed_);
    tell(isPressed_ ? TouchEvent::PRESSED : TouchEvent::RELEASED, tap);
}

}  // namespace lib::ui
