#pragma once

#include <memory>

#include "lib/events/event.h"

namespace lib::operation {
class State;
}

namespace lib::events {

/// A state machine left one state for another.
class StateEvent : public Event {
public:
    static constexpr std::string_view ENTER_STATE = "enterState";
    static constexpr std::string_view EXIT_STATE = "exitState";
    static constexpr std::string_view STATE_CHANGED = "stateChanged";

    /// An event of that name between the two states.
    explicit StateEvent(std::string_view name, std::shared_ptr<operation::State> prevState = nullptr,
                        std::shared_ptr<operation::State> nextState = nullptr)
        : Event(name), prevState(std::move(prevState)), nextState(std::move(nextState)) {}

    std::shared_ptr<operation::State> prevState;
    std::shared_ptr<operation::State> nextState;
};

}  // namespace lib::events
