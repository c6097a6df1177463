#pragma once

#include "lib/events/event.h"

namespace lib::display {
class DisplayObjectContainer;
}

namespace lib::events {

/// A display object was put into a container or taken out.
class DisplayObjectEvent : public Event {
public:
    static constexpr std::string_view ADDED = "added";
    static constexpr std::string_view REMOVED = "removed";

    /// An event of that name about `container`.
    explicit DisplayObjectEvent(std::string_view name, display::DisplayObjectContainer* container = nullptr)
        : Event(name), container(container) {}

    /// The container concerned (valid during the dispatch).
    display::DisplayObjectContainer* container;
};

}  // namespace lib::events
