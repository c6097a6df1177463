#pragma once

#include <string>

#include "lib/display/group.h"
#include "lib/display/image.h"
#include "lib/display/text_object.h"
#include "lib/events/touch_event.h"

namespace lib::ui {

/// A push button, or a switch, of two pictures centred on its origin: the
/// pressed one shows while it is pressed. As a push button it tells
/// PRESSED when the finger comes down and RELEASED when the finger goes up
/// anywhere, as long as it kept the touch focus; as a switch each tap turns
/// it over and tells PRESSED or RELEASED. Touches stop at the button.
class Button : public display::Group {
public:
    /// A button at (x, y) showing `normalPath`, with `pressedPath` shown
    /// while pressed.
    static std::shared_ptr<Button> create(display::Stage& stage, double x, double y, const std::string& normalPath,
                                          const std::string& pressedPath);

    /// True while the pressed picture shows.
    bool isPressed() const { return isPressed_; }
    /// Shows the pressed picture (true) or the normal one (false).
    void setPressed(bool pressed);
    bool isSwitch() const { return isSwitch_; }
    /// A switch answers taps; a push button touches. The pressed state stays.
    void setSwitch(bool isSwitch);
    bool isEnabled() const { return isEnabled_; }
    /// A disabled button ignores touches and taps.
    void setEnabled(bool enabled);
    /// Replaces the button's text with `text`, centred on the button.
    void setText(const std::string& text, double size, const graphics::Color& color = {},
                 const std::string& font = display::TextObject::SYSTEM_FONT);
    /// The text, or null.
    const display::TextObjectPtr& textObj() const { return textObj_; }
    const display::ImagePtr& normalImage() const { return normal_; }
    const display::ImagePtr& pressedImage() const { return pressed_; }

    /// "Button".
    std::string className() const override { return "Button"; }

private:
    explicit Button(display::Stage& stage) : Group(stage) {}
    void onTouch(events::TouchEvent& touch);
    void onTap(events::TouchEvent& tap);
    void tell(std::string_view name, const events::TouchEvent& from);
    void listen();

    display::ImagePtr normal_;
    display::ImagePtr pressed_;
    display::TextObjectPtr textObj_;
    bool isPressed_ = false;
    bool isSwitch_ = false;
    bool isEnabled_ = true;
    events::Listener touchListener_;
    events::Listener tapListener_;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace lib::ui
