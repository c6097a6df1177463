#pragma once

#include <memory>
#include <optional>

#include "lib/display/display_object_container.h"

namespace engine {
class App;
}

namespace lib::display {

/// The one stage over the engine's stage: the container everything made
/// stands on, and the holder of the touch focus and its priority.
class Stage : public DisplayObjectContainer {
public:
    /// The stage of `app`: make it once, after the app, and keep it for as
    /// long as anything made on it lives.
    static std::shared_ptr<Stage> create(engine::App& app);

    /// The app the stage stands in.
    engine::App& app() const { return app_; }

    /// The interactive object holding the touch focus, or null.
    std::shared_ptr<InteractiveObject> focus() const;
    /// The priority of the present focus.
    double focusPriority() const { return focusPriority_; }
    /// Gives every finger to `object` until released (null releases), tells
    /// FOCUS_CHANGED and takes the object's focusPriority. Anything but an
    /// interactive object or null prints a line and changes nothing.
    void setFocus(const DisplayObjectPtr& object);
    /// `object` takes the focus when nothing holds it, or when the holder's
    /// priority is below 0 or below `priority` (by default the object's
    /// focusPriority). Answers whether it holds the focus afterwards.
    bool requestFocus(const InteractiveObjectPtr& object, std::optional<double> priority = std::nullopt);

    /// The stage lasts the run: this does nothing.
    void removeSelf() override {}
    std::string className() const override { return "Stage"; }

private:
    explicit Stage(engine::App& app);
    engine::App& app_;
    std::weak_ptr<InteractiveObject> focus_;
    double focusPriority_ = 0;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace lib::display
