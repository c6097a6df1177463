#pragma once

#include <functional>
#include <string>

#include "engine/display/display.h"
#include "engine/input/controls.h"

namespace engine {

struct ButtonOptions {
    std::string defaultFile;          ///< the picture at rest
    std::string overFile;             ///< the picture while the finger is down
    std::function<void()> onPress;    ///< the finger came down on it
    std::function<void()> onRelease;  ///< the finger was lifted over it (Push) or tapped it (PushTap)
    TouchStyle style = TouchStyle::Push;
    /// When it acts, beyond being shown; empty: always.
    std::function<bool()> enabled;
    /// Its place in its screen's order of controls.
    int place = 0;
};

/// A push button of two pictures standing in one place: the pressed one is
/// shown while the finger is down on it, and the action runs when the finger
/// is lifted over it (nothing when lifted elsewhere). It is a control of the
/// set it was made in; a hidden button takes no touches.
class Button : public Group {
public:
    static std::shared_ptr<Button> create(Display& display, ControlSet& controls, Group* parent, ButtonOptions options);

    const ImagePtr& defaultImage() const { return default_; }
    const ImagePtr& overImage() const { return over_; }
    bool isPressed() const { return pressed_; }
    /// Tags both pictures: `tag` and `tag` + "_over".
    void setTag(const std::string& tag);

private:
    Button() = default;
    void showPressed(bool pressed);

    ImagePtr default_;
    ImagePtr over_;
    bool pressed_ = false;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace engine
