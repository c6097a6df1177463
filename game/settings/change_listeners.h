#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

/// The callbacks to call after a change, in the order they were added. A
/// callback may add or drop subscriptions while it runs: one dropped is not
/// called again, one added is first called at the next change.
class ChangeListeners {
public:
    using Handler = std::function<void()>;

    std::uint64_t add(Handler handler);
    void remove(std::uint64_t id);
    bool contains(std::uint64_t id) const;
    void notify();

private:
    std::uint64_t nextId_ = 1;
    std::vector<std::pair<std::uint64_t, Handler>> handlers_;
};

/// One callback of a ChangeListeners, called until this is dropped or reset:
/// the subscriber's lifetime owns it. It holds its listeners weakly, so it
/// may outlive them (it then does nothing) and they may outlive it.
class ChangeSubscription {
public:
    ChangeSubscription() = default;
    ChangeSubscription(const std::shared_ptr<ChangeListeners>& listeners, ChangeListeners::Handler handler)
        : listeners_(listeners), id_(listeners->add(std::move(handler))) {}
    ~ChangeSubscription() { reset(); }
    ChangeSubscription(const ChangeSubscription&) = delete;
    ChangeSubscription& operator=(const ChangeSubscription&) = delete;
    ChangeSubscription(ChangeSubscription&& other) noexcept { *this = std::move(other); }
    ChangeSubscription& operator=(ChangeSubscription&& other) noexcept {
        if (this != &other) {
            reset();
            listeners_ = std::exchange(other.listeners_, {});
            id_ = other.id_;
        }
        return *this;
    }

    /// Ends the subscription now.
    void reset() {
        if (auto listeners = listeners_.lock()) listeners->remove(id_);
        listeners_.reset();
    }
    /// True while the callback is still called.
    bool isActive() const {
        auto listeners = listeners_.lock();
        return listeners && listeners->contains(id_);
    }

private:
    std::weak_ptr<ChangeListeners> listeners_;
    std::uint64_t id_ = 0;
};

}  // namespace game
