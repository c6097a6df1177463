#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The one random generator of a run, seeded from the wall clock or from
/// `--seed`, so the same seed replays the same game.
class Random {
public:
    explicit Random(std::uint64_t seed) { reseed(seed); }

    void reseed(std::uint64_t seed) {
        seed_ = seed;
        engine_.seed(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
    }
    std::uint64_t seed() const { return seed_; }

    /// A uniform whole number in [lo, hi] (both included; lo when hi < lo).
    /// Computed here rather than with std::uniform_int_distribution so every
    /// standard library draws the same numbers from the same seed.
    int range(int lo, int hi);

private:
    std::uint64_t seed_ = 0;
    std::mt19937 engine_;
};

}  // namespace engine
