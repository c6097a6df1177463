#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/scoped_listener.h"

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
    using Handler = KeyHandler;
    using Id = std::uint64_t;

    Id add(KeyHandler handler);
    void remove(Id id);
    bool contains(Id id) const;
    std::size_t size() const { return handlers_.size(); }
    /// Returns whether some listener consumed the event.
    bool dispatch(const KeyEvent& event);

private:
    std::uint64_t nextId_ = 1;
    std::vector<std::pair<std::uint64_t, KeyHandler>> handlers_;
};

/// Removes its key listener when destroyed or reset.
using KeyListener = ScopedListener<KeyListeners>;

}  // namespace engine
