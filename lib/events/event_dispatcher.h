#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lib/events/event.h"

namespace lib::events {

/// What a listener runs with the event it hears.
using EventHandler = std::function<void(Event&)>;
/// A listener is known by this handle: adding the same handle twice keeps
/// one entry, and removing takes that handle.
using Listener = std::shared_ptr<const EventHandler>;

/// A listener around `fn`.
Listener makeListener(EventHandler fn);

/// A listener that hears only events of class E (others pass it by).
template <class E, class F>
Listener listenerOf(F fn) {
    return makeListener([fn = std::move(fn)](Event& event) {
        if (auto* e = dynamic_cast<E*>(&event)) fn(*e);
    });
}

/// Tells events to the listeners of their name, in the order they were
/// added. Made only as part of a subclass.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    /// Listeners go with the dispatcher.
    virtual ~EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Adds `listener` to the listeners of `name` unless it is already there.
    virtual void addEventListener(std::string_view name, const Listener& listener);
    /// Takes `listener` out of the listeners of `name` if it is there.
    virtual void removeEventListener(std::string_view name, const Listener& listener);
    /// Sets the event's target to this dispatcher when it has none, then
    /// calls each listener of its name once, in order; a listener removed
    /// meanwhile is not called.
    virtual void dispatchEvent(Event& event);
    /// True when `name` has at least one listener.
    bool hasEventListener(std::string_view name) const;

    /// The class name in printed lines ("Div").
    virtual std::string className() const = 0;
    /// "[object NAME (IDENTITY)]", for printed lines.
    std::string text() const;

protected:
    EventDispatcher() = default;
    /// Calls the listeners of the event's name; the target is already set.
    void notify(Event& event);
    /// Forgets every listener (an object removed for good hears nothing
    /// more, and a listener holding its own object no longer keeps it).
    void removeAllEventListeners() { listeners_.clear(); }

private:
    std::map<std::string, std::vector<Listener>, std::less<>> listeners_;
};

}  // namespace lib::events
