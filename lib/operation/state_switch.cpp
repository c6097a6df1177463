/*
 * Moves a machine from one state to another and tells the switch's listeners, then the old
 * state's, then the new state's. Handlers run inside `change`, before current_ is updated, so
 * currentState still answers the old state during all three events.
 */
#include "lib/operation/state_switch.h"

#include "lib/events/state_event.h"
#include "lib/tools/class_lines.h"

namespace lib::operation {

std::shared_ptr<StateSwitch> StateSwitch::create(StatePtr initial) {
    if (!initial) initial = State::create("default");
    return std::shared_ptr<StateSwitch>(new StateSwitch(std::move(initial)));
}

bool StateSwitch::change(const StatePtr& next) {
    if (!next) {
        lines::badArgument(1, "change", "State", "nil", text());
        return false;
    }
    if (next == current_) return false;
    // Held by value, because a handler that calls change itself may replace current_.
    const StatePtr prev = current_;
    events::StateEvent changed(events::StateEvent::STATE_CHANGED, prev, next);
    dispatchEvent(changed);
    prev->isEntered_ = false;
    // The exit event carries only the state being entered, and the enter event below only the one
    // left.
    events::StateEvent exit(events::StateEvent::EXIT_STATE, nullptr, next);
    prev->dispatchEvent(exit);
    next->isEntered_ = true;
    events::StateEvent enter(events::StateEvent::ENTER_STATE, prev, nullptr);
    next->dispatchEvent(enter);
    current_ = next;
    return true;
}

}  // namespace lib::operation
