/*
 * Keeps two records of what it holds: the engine group for drawing and children_ for layout order.
 * Both insert calls end in insertChild, which leaves a watcher on the child. When the child
 * reports REMOVED, or ADDED by another container, the watcher calls forget and the child drops off
 * the list.
 */
#include "lib/display/display_object_container.h"

#include <algorithm>

#include "lib/events/display_object_event.h"
#include "lib/tools/class_lines.h"

namespace lib::display {

using events::DisplayObjectEvent;

DisplayObjectContainer::DisplayObjectContainer(Stage& stage, engine::GroupPtr group)
    : InteractiveObject(stage, group), group_(std::move(group)) {}

// The watchers capture this container by raw pointer, so they must come off children that outlive
// it.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (const auto& child : children_) {
        auto it = watchers_.find(child.get());
        if (it != watchers_.end()) {
            child->removeEventListener(DisplayObjectEvent::ADDED, it->second);
            child->removeEventListener(DisplayObjectEvent::REMOVED, it->second);
        }
        if (child->parent_ == this) child->parent_ = nullptr;
    }
}

void DisplayObjectContainer::insert(const DisplayObjectPtr& child) { insertChild(children_.size(), child, "insert"); }

void DisplayObjectContainer::insertAt(int index, const DisplayObjectPtr& child) {
    // With 3 children, index 0 gives place 0, 2 gives place 1 and 9 gives place 3, the end.
    insertChild(std::size_t(std::clamp(index - 1, 0, numChildren())), child, "insertAt");
}

void DisplayObjectContainer::insertChild(std::size_t index, const DisplayObjectPtr& child, const char* operation) {
    const int position = std::string_view(operation) == "insertAt" ? 2 : 1;
    if (!child) return lines::badArgument(position, operation, "DisplayObject", "nil", text());
    if (child.get() == this || child->isRemoved()) return;
    // A listener may drop the last outside reference during the dispatch; this one keeps the
    // container alive until the end.
    auto keep = weak_from_this().lock();
    if (child->parent_ == this) {  // inserted again: it moves within the list
        forget(child.get());
        // Forgetting shortened the list: appending the first of 3 children again asks for place 3,
        // but only 2 remain, so it goes to 2.
        index = std::min(index, children_.size());
    }
    group_->insert(child->factoryObject());
    children_.insert(children_.begin() + std::ptrdiff_t(index), child);
    DisplayObjectEvent added(DisplayObjectEvent::ADDED, this);
    child->dispatchEvent(added);

    DisplayObject* watched = child.get();
    auto watcher = events::listenerOf<DisplayObjectEvent>([this, watched](DisplayObjectEvent& e) {
        if (e.name == DisplayObjectEvent::REMOVED || e.container != this) forget(watched);
    });
    // Kept because forget needs this same listener to unregister it from both events.
    watchers_[watched] = watcher;
    child->addEventListener(DisplayObjectEvent::ADDED, watcher);
    child->addEventListener(DisplayObjectEvent::REMOVED, watcher);
}

void DisplayObjectContainer::forget(DisplayObject* child) {
    auto it = watchers_.find(child);
    if (it != watchers_.end()) {
        child->removeEventListener(DisplayObjectEvent::ADDED, it->second);
        child->removeEventListener(DisplayObjectEvent::REMOVED, it->second);
        watchers_.erase(it);
    }
    auto at =
        std::find_if(children_.begin(), children_.end(), [&](const DisplayObjectPtr& c) { return c.get() == child; });
    if (at != children_.end()) children_.erase(at);
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
    if (index < 1 || index > numChildren()) return nullptr;
    return children_[std::size_t(index - 1)];
}

void DisplayObjectContainer::removeSelf() {
    if (isRemoved()) return;
    auto keep = weak_from_this().lock();
    // Walks a copy, since a child's REMOVED makes forget erase from children_ meanwhile.
    for (const auto& child : getChildList()) child->removeSelf();
    DisplayObject::removeSelf();
}

}  // namespace lib::display
