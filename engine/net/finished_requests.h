#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine {

/// Runs the completions of the finished requests in `transfers` (a table by
/// request id, so in the order they were made), as every HttpClient's poll()
/// does. A `Transfer` has an optional `outcome`, set once it finished, and a
/// `done` completion. A completion may cancel or start requests, so each one
/// is looked up again and taken out of the table before it runs.
template <typename Transfer>
void deliverFinished(std::map<std::uint64_t, std::unique_ptr<Transfer>>& transfers) {
    std::vector<std::uint64_t> due;
    for (const auto& [id, transfer] : transfers) {
        if (transfer->outcome) due.push_back(id);
    }
    for (std::uint64_t id : due) {
        auto found = transfers.find(id);
        if (found == transfers.end()) continue;
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        transfers.erase(found);
        if (transfer->done) transfer->done(*transfer->outcome);
    }
}

}  // namespace engine
