/*
 * Keeps key handlers in the order they were added and offers each key event from newest to oldest
 * until one returns true.
 */
#include "engine/input/keys.h"

#include <algorithm>

namespace engine {

std::uint64_t KeyListeners::add(KeyHandler handler) {
    handlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
}

void KeyListeners::remove(std::uint64_t id) {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h.first == id; }),
                    handlers_.end());
}

bool KeyListeners::contains(Id id) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h.first == id; });
}

bool KeyListeners::dispatch(const KeyEvent& event) {
    // A copy: a handler may switch scenes and so change the list.
    const auto handlers = handlers_;
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        // A listener removed by an earlier handler in this pass is skipped, and one added
        // meanwhile does not hear this event.
        if (contains(it->first) && it->second(event)) return true;
    }
    return false;
}

}  // namespace engine
