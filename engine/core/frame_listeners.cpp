#include "engine/core/frame_listeners.h"

#include <algorithm>

namespace engine {

ListenerId FrameListeners::add(Handler fn) {
    ListenerId id{nextId_++};
    listeners_.push_back({id.value, std::move(fn)});
    return id;
}

void FrameListeners::remove(ListenerId id) {
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.id == id.value; }),
        listeners_.end());
}

bool FrameListeners::contains(ListenerId id) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.id == id.value; });
}

void FrameListeners::dispatch(double dtMs) {
    const std::uint64_t newest = nextId_;
    // Walk by id, not by position: the vector may change under a callback.
    std::vector<std::uint64_t> ids;
    ids.reserve(listeners_.size());
    for (const Entry& e : listeners_) ids.push_back(e.id);
    for (std::uint64_t id : ids) {
        if (id >= newest) continue;
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.id == id; });
        if (it == listeners_.end()) continue;
        auto fn = it->fn;  // the listener may remove itself while running
        fn(dtMs);
    }
}

}  // namespace engine
