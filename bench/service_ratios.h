#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "cpu_sets.h"

namespace service_bench {

/// What the side-by-side figures run on.
struct RatioSettings {
    std::string program;           ///< fruitbears-service
    std::filesystem::path folder;  ///< for databases, files and logs
    std::filesystem::path seed;    ///< a data file of 1 000 installations, for --import
    std::int64_t manyPings = 10'000'000;
    CpuPlan cores;  ///< the calling thread runs on cores.load
};

/// Measures and prints, side by side in one run: the service's requests
/// against the same server's static file, its static file against nginx's
/// (on as many cores), nginx before two service processes against one
/// process alone, and pings with `manyPings` stored against 1 000, on
/// SQLite and on PostgreSQL. Each figure is measured in rounds, ours and
/// its baseline in turn (which goes first turned round every round), and
/// printed as medians with the least and most of the rounds. False when a
/// part could not be measured.
bool printRatios(const RatioSettings& settings);

}  // namespace service_bench
