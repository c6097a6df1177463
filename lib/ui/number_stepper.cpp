/*
 * Keeps a number between two limits and redraws it as buttons or callers change it. Changes to the
 * number go through setValue, which holds it to the limits, tells CHANGED and refreshes the text.
 * A pressed button enters hold, which steps once and starts a delay that hands over to a repeating
 * timer; letGo ends both. Those timers serve one press at a time, so a new press, new buttons or a
 * removal calls letGo first.
 */
#include "lib/ui/number_stepper.h"

#include <algorithm>

#include "engine/app/app.h"
#include "lib/display/stage.h"
#include "lib/geometric/text_forms.h"

namespace lib::ui {

using events::TouchEvent;

NumberStepper::NumberStepper(display::Stage& stage, bool vertical)
    : Div(stage, 0, 0, std::nullopt, std::nullopt), vertical_(vertical), repeat_(stage.app().timers()) {}

std::shared_ptr<NumberStepper> NumberStepper::create(display::Stage& stage, double value, double minNum, double maxNum,
                                                     double numStep, bool vertical) {
    auto stepper = std::shared_ptr<NumberStepper>(new NumberStepper(stage, vertical));
    // The limits must be in place before setValue, which would otherwise clamp to the initial
    // 0..0. The minimum goes in last, so it wins if the two are crossed: minNum 10 with maxNum 5
    // leaves both at 10.
    stepper->setMaxNum(maxNum);
    stepper->setMinNum(minNum);
    stepper->setNumStep(numStep);
    stepper->setValue(value);
    stepper->textGroup_ = display::Group::create(stage);
    stepper->setNumDisplay(50, 30, 24, graphics::Color(0, 0, 0), graphics::Color(255, 255, 255, 200));
    stepper->measure();
    return stepper;
}

void NumberStepper::setValue(double value) {
    value = std::clamp(value, minNum_, maxNum_);
    // A step at a limit lands on the value already held and ends here, so a button held at the
    // maximum keeps ticking without telling CHANGED.
    if (value == value_) return;
    value_ = value;
    events::Event changed(events::Event::CHANGED);
    dispatchEvent(changed);
    // Listeners run with value() already new but the old text still shown. The text is taken from
    // value_, not the argument, so a listener that sets another value leaves the latest number on
    // display.
    showValue();
}

void NumberStepper::setMinNum(double minNum) {
    minNum_ = minNum;
    maxNum_ = std::max(maxNum_, minNum_);
}

void NumberStepper::setMaxNum(double maxNum) {
    maxNum_ = maxNum;
    minNum_ = std::min(minNum_, maxNum_);
}

void NumberStepper::showValue() {
    if (text_) text_->setText(detail::numberText(value_));
}

void NumberStepper::setNumDisplay(double width, double height, double fontSize, const graphics::Color& textColor,
                                  const std::optional<graphics::Color>& background, const std::string& font) {
    if (text_) text_->removeSelf();
    text_.reset();
    // A copy, because removing a child changes the group's own list while the loop runs.
    const auto leftovers = textGroup_->group()->children();  // the old background
    for (const auto& old : leftovers) old->removeSelf();
    textGroup_->setAlignSize(width, height);
    if (background) {
        auto rect = engine::Rect::create(width, height);
        rect->anchorX = rect->anchorY = 0;
        rect->fill = background->toEngine();
        textGroup_->factoryInsert(rect);
    }
    text_ = display::TextObject::create(stage(), detail::numberText(value_), 0, 0, fontSize, textColor, font);
    text_->setAnchor(0.5, 0.5);
    text_->setPosition(width / 2, height / 2);
    textGroup_->insert(text_);
    if (nextBtn_) arrange();
}

void NumberStepper::setButton(const std::string& nextNormal, const std::string& nextPressed,
                              const std::string& prevNormal, const std::string& prevPressed) {
    letGo();  // the old buttons go without telling their release
    if (nextBtn_) nextBtn_->removeSelf();
    if (prevBtn_) prevBtn_->removeSelf();
    nextBtn_ = Button::create(stage(), 0, 0, nextNormal, nextPressed);
    prevBtn_ = Button::create(stage(), 0, 0, prevNormal, prevPressed);
    for (const auto& [button, next] : {std::pair{nextBtn_, true}, std::pair{prevBtn_, false}}) {
        button->addEventListener(TouchEvent::PRESSED,
                                 events::makeListener([this, next = next](events::Event&) { hold(next); }));
        button->addEventListener(TouchEvent::RELEASED, events::makeListener([this](events::Event&) { letGo(); }));
    }
    arrange();
}

void NumberStepper::arrange() {
    // Inserting again moves a part within the list, so each stands once.
    if (vertical_) {
        insertList({nextBtn_, textGroup_, prevBtn_});
        align(display::Align::V_CENTER);
    } else {
        insertList({prevBtn_, textGroup_, nextBtn_});
        align(display::Align::H_CENTER);
    }
}

void NumberStepper::hold(bool next) {
    // Pressing the other button while one is held replaces its timers, so two repeats do not run
    // together.
    letGo();
    next ? stepNext() : stepPrev();
    delay_ = repeat_.after(REPEAT_DELAY_MS, [this, next] {
        ticker_ =
            repeat_.repeat(REPEAT_EVERY_MS, engine::FOREVER, [this, next](int) { next ? stepNext() : stepPrev(); });
    });
}

void NumberStepper::letGo() {
    repeat_.cancel(delay_);
    repeat_.cancel(ticker_);
}

void NumberStepper::removeSelf() {
    // A held button never sees its release once removed.
    letGo();
    Div::removeSelf();
}

}  // namespace lib::ui
