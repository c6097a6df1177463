#pragma once

#include <memory>

#include "lib/operation/state.h"

namespace lib::operation {

/// A small state machine: one current state, changed by `change`.
class StateSwitch : public events::EventDispatcher {
public:
    /// A switch in `initial`, or in a new state named "default".
    static std::shared_ptr<StateSwitch> create(StatePtr initial = nullptr);

    /// The state it is in.
    const StatePtr& currentState() const { return current_; }
    /// Makes `next` current: the switch tells STATE_CHANGED, the old state
    /// EXIT_STATE and the new one ENTER_STATE, in that order. Answers false,
    /// telling nothing, when `next` is already current (or missing).
    bool change(const StatePtr& next);
    std::string className() const override { return "StateSwitch"; }

private:
    explicit StateSwitch(StatePtr initial) : current_(std::move(initial)) {}
    StatePtr current_;
};

}  // namespace lib::operation
