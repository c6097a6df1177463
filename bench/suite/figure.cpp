/*
 * Turns repeated measurements into medians with their least and most, and reports them.
 * alternate() runs two measuring functions in turn and passes the samples to compare(), which
 * pairs them by round; versus() makes a Figure of the result. timeMs() and cpuMs() are the clocks
 * such functions can use. report() prints the finished figures as a table and writes them to a
 * JSON file.
 */
#include "figure.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

namespace bench {

// Takes its samples by value, so sorting leaves the caller's order alone, which compare() needs
// for pairing. An even count averages the middle two: 1, 2, 4, 10 gives 3. No samples give 0.
double median(std::vector<double> samples) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

Spread spreadOf(const std::vector<double>& samples) {
    if (samples.empty()) return {};
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    return {median(samples), *low, *high};
}

// Ratios are formed round by round and their median taken, which is not the ratio of the medians:
// 1, 2, 9 against 1, 4, 3 gives 1, 0.5 and 3, so 1, where the medians would give 0.67. Rounds
// whose baseline is zero have no ratio.
Comparison compare(const std::vector<double>& ours, const std::vector<double>& theirs) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < std::min(ours.size(), theirs.size()); ++i)
        if (theirs[i] > 0) ratios.push_back(ours[i] / theirs[i]);
    return {spreadOf(ours), spreadOf(theirs), spreadOf(ratios)};
}

Figure versus(std::string name, const Comparison& sides, std::string unit, std::string against) {
    return {std::move(name), sides.ours, sides.theirs, std::move(unit), std::move(against), sides.ratio};
}

Comparison alternate(int rounds, const std::function<double()>& ours, const std::function<double()>& theirs) {
    // One call of each is thrown away first, so loading and cold caches stay out of the samples;
    // each side thus runs rounds + 1 times.
    ours();
    theirs();
    std::vector<double> a, b;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            a.push_back(ours());
            b.push_back(theirs());
        } else {
            b.push_back(theirs());
            a.push_back(ours());
        }
    }
    return compare(a, b);
}

// Elapsed time on a clock that never steps back, waiting included.
double timeMs(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double cpuMs(const std::function<void()>& work) {
    auto now = [] {
        // Counts the CPU time of all the process's threads; time spent sleeping or waiting is left
        // out.
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

bool report(const std::vector<Figure>& figures, const std::string& file) {
    nlohmann::json list = nlohmann::json::array();
    std::printf("%-36s %12s %12s %8s  %-11s %s\n", "figure", "value", "baseline", "ratio", "unit", "baseline is");
    for (const Figure& f : figures) {
        // A ratio measured by rounds comes first. Without one, the medians are divided if the
        // baseline is above zero: 3 against 4 gives 0.75. Otherwise the table shows a dash.
        const bool hasRatio = f.ratio || (f.baseline && f.baseline->median > 0);
        const Spread ratio = f.ratio ? *f.ratio : hasRatio ? Spread(f.value.median / f.baseline->median) : Spread();
        nlohmann::json entry = {{"name", f.name},
                                {"value", f.value.median},
                                {"value_min", f.value.min},
                                {"value_max", f.value.max},
                                {"unit", f.unit}};
        // Absent numbers are written as null, so every entry has the same keys.
        entry["baseline"] = f.baseline ? nlohmann::json(f.baseline->median) : nlohmann::json(nullptr);
        entry["baseline_min"] = f.baseline ? nlohmann::json(f.baseline->min) : nlohmann::json(nullptr);
        entry["baseline_max"] = f.baseline ? nlohmann::json(f.baseline->max) : nlohmann::json(nullptr);
        entry["ratio"] = hasRatio ? nlohmann::json(ratio.median) : nlohmann::json(nullptr);
        entry["ratio_min"] = hasRatio ? nlohmann::json(ratio.min) : nlohmann::json(nullptr);
        entry["ratio_max"] = hasRatio ? nlohmann::json(ratio.max) : nlohmann::json(nullptr);
        list.push_back(entry);
        char baseline[32] = "-", ratioText[32] = "-";
        if (f.baseline) std::snprintf(baseline, sizeof baseline, "%.4g", f.baseline->median);
        if (hasRatio) std::snprintf(ratioText, sizeof ratioText, "%.2f", ratio.median);
        std::printf("%-36s %12.4g %12s %8s  %-11s %s\n", f.name.c_str(), f.value.median, baseline, ratioText,
                    f.unit.c_str(), f.against.c_str());
    }
    std::ofstream out(file);
    out << list.dump(2) << "\n";
    // Closing flushes what is still buffered, so a write that fails only then also shows in the
    // check below and in the result.
    out.close();
    if (!out) std::fprintf(stderr, "bench: cannot write %s\n", file.c_str());
    return bool(out);
}

}  // namespace bench
