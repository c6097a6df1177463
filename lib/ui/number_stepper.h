#pragma once

#include <optional>
#include <string>

#include "engine/core/scheduler.h"
#include "lib/display/div.h"
#include "lib/display/group.h"
#include "lib/display/text_object.h"
#include "lib/ui/button.h"

namespace lib::ui {

/// A number between two buttons that step it, repeating while a button is
/// held. It tells CHANGED when the number changes.
class NumberStepper : public display::Div {
public:
    /// Pause before a held button starts repeating, and the repeat rhythm.
    static constexpr double REPEAT_DELAY_MS = 400;
    static constexpr double REPEAT_EVERY_MS = 100;

    /// A stepper of `value` between `minNum` and `maxNum` by `numStep`, a
    /// column when `vertical`; it shows the number in a 50 x 30 display
    /// until setNumDisplay says otherwise, and has no buttons until
    /// setButton.
    static std::shared_ptr<NumberStepper> create(display::Stage& stage, double value, double minNum, double maxNum,
                                                 double numStep = 1, bool vertical = false);

    /// Makes the next and previous buttons from their pictures and arranges
    /// the stepper: a column of next, number, previous when vertical, else
    /// a row of previous, number, next.
    void setButton(const std::string& nextNormal, const std::string& nextPressed, const std::string& prevNormal,
                   const std::string& prevPressed);
    /// Redraws the number display at that size, its text in `fontSize` and
    /// `textColor` over a `background` rectangle (none without one).
    void setNumDisplay(double width, double height, double fontSize, const graphics::Color& textColor,
                       const std::optional<graphics::Color>& background = std::nullopt,
                       const std::string& font = display::TextObject::SYSTEM_FONT);

    /// Steps up or down by numStep (held to the limits).
    void stepNext() { setValue(value_ + numStep_); }
    void stepPrev() { setValue(value_ - numStep_); }

    /// The number shown.
    double value() const { return value_; }
    /// Held to minNum..maxNum; a change tells CHANGED and shows the number.
    void setValue(double value);
    double minNum() const { return minNum_; }
    /// Sets the minimum, raising the maximum to it if needed; the value stays.
    void setMinNum(double minNum);
    double maxNum() const { return maxNum_; }
    /// Sets the maximum, lowering the minimum to it if needed; the value stays.
    void setMaxNum(double maxNum);
    double numStep() const { return numStep_; }
    /// Below 0 counts as 0.
    void setNumStep(double step) { numStep_ = std::max(0.0, step); }
    bool isVertical() const { return vertical_; }

    /// The number display and the buttons (null before setButton).
    const display::GroupPtr& textGroup() const { return textGroup_; }
    const ButtonPtr& nextBtn() const { return nextBtn_; }
    const ButtonPtr& prevBtn() const { return prevBtn_; }

    /// Stops any auto-repeat under way, then removes the stepper and its parts.
    void removeSelf() override;

    /// "NumberStepper".
    std::string className() const override { return "NumberStepper"; }

private:
    NumberStepper(display::Stage& stage, bool vertical);
    void arrange();
    void hold(bool next);
    void letGo();
    void showValue();

    bool vertical_;
    double value_ = 0;
    double minNum_ = 0;
    double maxNum_ = 0;
    double numStep_ = 1;
    display::GroupPtr textGroup_;
    display::TextObjectPtr text_;
    ButtonPtr nextBtn_;
    ButtonPtr prevBtn_;
    engine::TimerSet repeat_;
    engine::TimerId delay_;
    engine::TimerId ticker_;
};

using NumberStepperPtr = std::shared_ptr<NumberStepper>;

}  // namespace lib::ui
