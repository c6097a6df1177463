#include "game/settings/change_listeners.h"

#include <algorithm>

namespace game {

std::uint64_t ChangeListeners::add(Handler handler) {
    handlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
}

void ChangeListeners::remove(std::uint64_t id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

bool ChangeListeners::contains(std::uint64_t id) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [id](const auto& entry) { return entry.first == id; });
}

void ChangeListeners::notify() {
    // Ids, not the entries: a callback may change the list under us.
    std::vector<std::uint64_t> ids;
    for (const auto& entry : handlers_) ids.push_back(entry.first);
    for (std::uint64_t id : ids) {
        auto found = std::find_if(handlers_.begin(), handlers_.end(), [id](const auto& e) { return e.first == id; });
        if (found == handlers_.end()) continue;
        // A copy, so a callback that drops itself does not destroy what runs.
        const Handler handler = found->second;
        handler();
    }
}

}  // namespace game
