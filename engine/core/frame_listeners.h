#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/scoped_listener.h"

namespace engine {

struct ListenerId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const ListenerId&) const = default;
};

/// Callbacks run once per frame with the frame's length in ms. Listeners may
/// be added and removed from inside a callback: one removed during a frame
/// is not called again in it, one added during a frame first runs next frame.
class FrameListeners {
public:
    using Handler = std::function<void(double dtMs)>;
    using Id = ListenerId;

    ListenerId add(Handler fn);
    void remove(ListenerId id);
    bool contains(ListenerId id) const;
    std::size_t size() const { return listeners_.size(); }

    /// Calls every listener in the order they were added.
    void dispatch(double dtMs);

private:
    struct Entry {
        std::uint64_t id;
        std::function<void(double)> fn;
    };
    std::uint64_t nextId_ = 1;
    std::vector<Entry> listeners_;
};

/// Removes its frame listener when destroyed or reset.
using FrameListener = ScopedListener<FrameListeners>;

}  // namespace engine
