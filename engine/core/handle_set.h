#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

/// The handles one owner started in `Source` (a Scheduler's timers, the
/// tweens), so they can all be cancelled together: a visit drops its set and
/// nothing it started outlives it. Cancels everything it still holds when
/// destroyed. `Source` has `cancel(Id)` and `isActive(Id)`.
template <typename Source, typename Id>
class HandleSet {
public:
    explicit HandleSet(Source& source) : source_(source) {}
    ~HandleSet() { cancelAll(); }
    HandleSet(const HandleSet&) = delete;
    HandleSet& operator=(const HandleSet&) = delete;

    /// Cancels one handle of the set; one that is over is ignored.
    void cancel(Id id) {
        source_.cancel(id);
        ids_.erase(std::remove(ids_.begin(), ids_.end(), id), ids_.end());
    }
    /// Cancels every handle of the set.
    void cancelAll() {
        for (Id id : ids_) source_.cancel(id);
        ids_.clear();
    }
    /// How many of the set's handles are still active.
    std::size_t activeCount() const {
        return std::size_t(std::count_if(ids_.begin(), ids_.end(), [this](Id id) { return source_.isActive(id); }));
    }

protected:
    Source& source() const { return source_; }
    /// Keeps `id` in the set and returns it.
    Id remember(Id id) {
        // Forget handles that are already over, so a long-lived set stays small.
        ids_.erase(std::remove_if(ids_.begin(), ids_.end(), [this](Id held) { return !source_.isActive(held); }),
                   ids_.end());
        if (id) ids_.push_back(id);
        return id;
    }

private:
    Source& source_;
    std::vector<Id> ids_;
};

}  // namespace engine
