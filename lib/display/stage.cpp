/*
 * Wraps the engine's stage and decides who holds the touch focus. requestFocus compares priorities
 * and goes through setFocus, which tells the engine's touches and the listeners.
 */
#include "lib/display/stage.h"

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "lib/tools/class_lines.h"

namespace lib::display {

// app_ is set only after the base constructors finish, so they must not call app() on this stage.
Stage::Stage(engine::App& app) : DisplayObjectContainer(*this, app.display().stagePtr()), app_(app) {
    parent_ = nullptr;  // nothing stands above the stage
}

std::shared_ptr<Stage> Stage::create(engine::App& app) { return std::shared_ptr<Stage>(new Stage(app)); }

// The reference is weak, so a destroyed or removed holder counts as no focus.
std::shared_ptr<InteractiveObject> Stage::focus() const {
    auto holder = focus_.lock();
    return holder && !holder->isRemoved() ? holder : nullptr;
}

void Stage::setFocus(const DisplayObjectPtr& object) {
    auto interactive = std::dynamic_pointer_cast<InteractiveObject>(object);
    if (object && !interactive) {
        engine::log::print("ERROR: Setting property 'stage.focus' failed. Value should be an 'InteractiveObject'.");
        return;
    }
    focus_ = interactive;
    app_.touches().setFocusAll(interactive ? interactive->factoryObject() : nullptr);
    events::Event e(events::Event::FOCUS_CHANGED);
    dispatchEvent(e);
    focusPriority_ = interactive ? interactive->focusPriority() : 0;
}

bool Stage::requestFocus(const InteractiveObjectPtr& object, std::optional<double> priority) {
    if (!object) {
        lines::badArgument(1, "requestFocus", "InteractiveObject", "nil", text());
        return false;
    }
    const double wanted = priority.value_or(object->focusPriority());
    // An equal priority is not enough: against a holder at 1, a request of 1 fails and 2 succeeds.
    // A holder below 0 yields to any request.
    if (!focus() || focusPriority_ < 0 || focusPriority_ < wanted) setFocus(object);
    return focus() == object;
}

}  // namespace lib::display
