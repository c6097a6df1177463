#pragma once

#include <cstdint>
#include <functional>
#include <vector>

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
    ListenerId add(std::function<void(double dtMs)> fn);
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

/// Removes its listener when destroyed or reset; a scene keeps one per
/// listener it adds, so leaving the scene cannot forget one.
class FrameListener {
public:
    FrameListener() = default;
    FrameListener(FrameListeners& owner, std::function<void(double)> fn)
        : owner_(&owner), id_(owner.add(std::move(fn))) {}
    ~FrameListener() { reset(); }
    FrameListener(FrameListener&& other) noexcept { *this = std::move(other); }
    FrameListener& operator=(FrameListener&& other) noexcept {
        if (this != &other) {
            reset();
            owner_ = other.owner_;
            id_ = other.id_;
            other.owner_ = nullptr;
        }
        return *this;
    }
    void reset() {
        if (owner_) owner_->remove(id_);
        owner_ = nullptr;
    }
    bool isActive() const { return owner_ && owner_->contains(id_); }

private:
    FrameListeners* owner_ = nullptr;
    ListenerId id_;
};

}  // namespace engine
