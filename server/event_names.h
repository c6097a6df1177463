#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace service {

/// The small numbers that stand for event names in the pings table, each
/// looked up in the database once and then remembered.
class EventNames {
public:
    /// Stores `name` when new and gives its number.
    using Lookup = std::function<std::int64_t(const std::string& name)>;

    explicit EventNames(Lookup lookup) : lookup_(std::move(lookup)) {}

    std::int64_t idOf(const std::string& name) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (const auto found = known_.find(name); found != known_.end()) return found->second;
        }
        const std::int64_t id = lookup_(name);
        std::lock_guard<std::mutex> lock(mutex_);
        if (known_.size() < MOST_REMEMBERED) known_[name] = id;
        return id;
    }

private:
    // The game sends three events; odd names from elsewhere are not remembered without end.
    static constexpr std::size_t MOST_REMEMBERED = 1024;

    Lookup lookup_;
    std::mutex mutex_;
    std::map<std::string, std::int64_t> known_;
};

}  // namespace service
