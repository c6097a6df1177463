#include "engine/ui/button.h"

namespace engine {

std::shared_ptr<Button> Button::create(Display& display, TouchRouter& router, Group* parent, ButtonOptions options) {
    auto button = std::shared_ptr<Button>(new Button());
    button->router_ = &router;
    button->default_ = display.newImage(button.get(), options.defaultFile);
    button->over_ = display.newImage(button.get(), options.overFile);
    button->over_->isVisible = false;
    button->options_ = std::move(options);
    (parent ? *parent : display.stage()).insert(button);
    std::weak_ptr<Button> weak = button;
    button->setTouchHandler([weak](const TouchEvent& e) {
        auto self = weak.lock();
        return self && self->onTouch(e);
    });
    return button;
}

void Button::setTag(const std::string& tag) {
    value = tag;
    default_->value = tag;
    over_->value = tag + "_over";
}

void Button::showPressed(bool pressed) {
    pressed_ = pressed;
    over_->isVisible = pressed;
    default_->isVisible = !pressed;
}

bool Button::onTouch(const TouchEvent& event) {
    const bool inside = default_->hitTest({event.x, event.y});
    switch (event.phase) {
        case TouchPhase::Began:
            router_->setFocus(shared_from_this(), event.id);
            showPressed(true);
            if (options_.onPress) options_.onPress();
            return true;
        case TouchPhase::Moved:
            if (router_->focus(event.id).get() != this) return false;
            showPressed(inside);
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: {
            const bool wasFocused = router_->focus(event.id).get() == this;
            showPressed(false);
            router_->setFocus(nullptr, event.id);
            if (wasFocused && inside && event.phase == TouchPhase::Ended && options_.onRelease) options_.onRelease();
            return wasFocused;
        }
    }
    return false;
}

}  // namespace engine
