/*
 * Keeps listeners in a map from event name to an ordered list of shared handles and calls them
 * when an event is dispatched. dispatchEvent fills in an empty target and passes on to notify,
 * which walks a copy of the list while checking the live one, so handlers may add or remove
 * listeners during the call.
 */
#include "lib/events/event_dispatcher.h"

#include <algorithm>

#include "lib/geometric/text_forms.h"
#include "lib/tools/class_lines.h"

namespace lib::events {

Listener makeListener(EventHandler fn) { return std::make_shared<const EventHandler>(std::move(fn)); }

void EventDispatcher::addEventListener(std::string_view name, const Listener& listener) {
    if (!listener || !*listener) return lines::badArgument(2, "addEventListener", "function", "nil", text());
    auto& list = listeners_[std::string(name)];
    if (std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(listener);
}

void EventDispatcher::removeEventListener(std::string_view name, const Listener& listener) {
    auto it = listeners_.find(name);
    if (it == listeners_.end()) return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), listener), list.end());
    // An emptied list must go, because hasEventListener takes the mere presence of the name as
    // having a listener.
    if (list.empty()) listeners_.erase(it);
}

void EventDispatcher::dispatchEvent(Event& event) {
    if (!event.target) event.target = this;
    notify(event);
}

void EventDispatcher::notify(Event& event) {
    auto it = listeners_.find(event.name);
    if (it == listeners_.end()) return;
    // A listener may drop the last reference to this dispatcher, or change
    // the listeners: hold on to both for the dispatch.
    auto keep = weak_from_this().lock();
    // A listener added during this dispatch is not in the copy, so it is not called until a later
    // one.
    const std::vector<Listener> calling = it->second;
    for (const Listener& listener : calling) {
        // Looked up afresh each round, since a handler may have erased the entry that `it` pointed
        // to.
        auto now = listeners_.find(event.name);
        if (now == listeners_.end()) break;
        if (std::find(now->second.begin(), now->second.end(), listener) == now->second.end()) continue;
        (*listener)(event);
    }
}

bool EventDispatcher::hasEventListener(std::string_view name) const {
    return listeners_.find(name) != listeners_.end();
}

std::string EventDispatcher::text() const { return lines::objectText(className(), detail::identityText(this)); }

}  // namespace lib::events
