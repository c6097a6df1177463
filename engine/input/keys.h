#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// A device key. The back key (Escape or Backspace on a desktop) is named
/// "back"; phases are "down" and "up".
struct KeyEvent {
    std::string keyName;
    std::string phase;
};

/// Returns true when it consumed the event.
using KeyHandler = std::function<bool(const KeyEvent&)>;

/// Key listeners; the newest hears a key first, and a consumed key goes no
/// further.
class KeyListeners {
public:
    std::uint64_t add(KeyHandler handler);
    void remove(std::uint64_t id);
    std::size_t size() const { return handlers_.size(); }
    /// Returns whether some listener consumed the event.
    bool dispatch(const KeyEvent& event);

private:
    std::uint64_t nextId_ = 1;
    std::vector<std::pair<std::uint64_t, KeyHandler>> handlers_;
};

/// Removes its listener when destroyed or reset.
class KeyListener {
public:
    KeyListener() = default;
    KeyListener(KeyListeners& owner, KeyHandler handler) : owner_(&owner), id_(owner.add(std::move(handler))) {}
    ~KeyListener() { reset(); }
    KeyListener(KeyListener&& other) noexcept { *this = std::move(other); }
    KeyListener& operator=(KeyListener&& other) noexcept {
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

private:
    KeyListeners* owner_ = nullptr;
    std::uint64_t id_ = 0;
};

}  // namespace engine
