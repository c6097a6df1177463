#pragma once

// One figure of the benchmark suite and how it is measured: the game's side
// and its baseline's side in alternating rounds, the median of each kept.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bench {

/// What the rounds of one side measured: their median and their range. A
/// single reading (a count) is all three.
struct Spread {
    double median = 0, min = 0, max = 0;
    Spread(double only = 0) : median(only), min(only), max(only) {}
    Spread(double median, double min, double max) : median(median), min(min), max(max) {}
};

/// The median and range of the samples.
Spread spreadOf(const std::vector<double>& samples);

struct Figure {
    std::string name;
    Spread value;
    std::optional<Spread> baseline;  // none: a figure on its own (a count, a share of a core)
    std::string unit;
    std::string against;  // what the baseline is, for the table
    /// The ratios of the rounds' pairs (each round's value over the
    /// baseline of the same round); none: the medians' ratio is taken.
    std::optional<Spread> ratio = std::nullopt;
};

/// Both sides of a figure as the rounds measured them.
struct Comparison {
    Spread ours, theirs;
    /// Of each round's pair, ours over theirs: two runs taken moments apart
    /// share the machine's mood, so their ratio holds when its speed drifts.
    Spread ratio;
};

/// The comparison of the rounds' samples, paired by their order.
Comparison compare(const std::vector<double>& ours, const std::vector<double>& theirs);

/// The figure `name` of the comparison.
Figure versus(std::string name, const Comparison& sides, std::string unit, std::string against);

/// Median of the samples (the middle one, or the mean of the middle two).
double median(std::vector<double> samples);

/// Runs `ours` and `theirs` by turns, `rounds` times each (the order swapped
/// every round, so neither always runs on a warm cache) after one warm-up
/// round of each that is not kept, and compares what they returned.
Comparison alternate(int rounds, const std::function<double()>& ours, const std::function<double()>& theirs);

/// Work measured in one process whose turns are either very short (a few
/// ms, where a scheduler tick weighs) or long enough for this machine's
/// processor to slow down and speed up again within them (it does so over
/// a second or so) is cut into this many short turns a round, so that a
/// slowdown falls on both sides of a pair alike and the median sees many pairs.
inline constexpr int SHORT_TURNS_PER_ROUND = 10;

/// Milliseconds `work` takes, by the steady clock.
double timeMs(const std::function<void()>& work);

/// Milliseconds of processor time (user and system, every thread of this
/// process) `work` takes: the work itself, not the time other programs on
/// a shared machine take the processor from it.
double cpuMs(const std::function<void()>& work);

/// Prints the figures as a table and writes them as a JSON list to `file`,
/// each value and baseline with its range over the rounds.
bool report(const std::vector<Figure>& figures, const std::string& file);

}  // namespace bench
