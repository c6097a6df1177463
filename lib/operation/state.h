#pragma once

#include <memory>
#include <string>

#include "lib/events/event_dispatcher.h"

namespace lib::operation {

/// One named state of a StateSwitch; it tells ENTER_STATE and EXIT_STATE.
class State : public events::EventDispatcher {
public:
    /// A state named `name`, not entered.
    static std::shared_ptr<State> create(std::string name) {
        return std::shared_ptr<State>(new State(std::move(name)));
    }

    /// The name given when made.
    const std::string& name() const { return name_; }
    /// True while it is the current state of a switch.
    bool isEntered() const { return isEntered_; }
    std::string className() const override { return "State"; }

private:
    friend class StateSwitch;
    explicit State(std::string name) : name_(std::move(name)) {}
    std::string name_;
    bool isEntered_ = false;
};

using StatePtr = std::shared_ptr<State>;

}  // namespace lib::operation
