#pragma once

#include <utility>

namespace engine {

/// Holds one listener of a registry (frame listeners, key listeners) and
/// removes it when destroyed or reset, so a scene that keeps one per
/// listener it adds cannot forget one when it is left.
template <class Registry>
class ScopedListener {
public:
    ScopedListener() = default;
    ScopedListener(Registry& owner, typename Registry::Handler handler)
        : owner_(&owner), id_(owner.add(std::move(handler))) {}
    ~ScopedListener() { reset(); }
    ScopedListener(const ScopedListener&) = delete;
    ScopedListener& operator=(const ScopedListener&) = delete;
    ScopedListener(ScopedListener&& other) noexcept { *this = std::move(other); }
    ScopedListener& operator=(ScopedListener&& other) noexcept {
        if (this != &other) {
            reset();
            owner_ = std::exchange(other.owner_, nullptr);
            id_ = other.id_;
        }
        return *this;
    }

    /// Removes the listener now.
    void reset() {
        if (owner_) owner_->remove(id_);
        owner_ = nullptr;
    }
    /// True while the listener is registered.
    bool isActive() const { return owner_ && owner_->contains(id_); }

private:
    Registry* owner_ = nullptr;
    typename Registry::Id id_{};
};

}  // namespace engine
