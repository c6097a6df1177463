#include "figure.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace bench {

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

std::pair<Spread, Spread> alternate(int rounds, const std::function<double()>& ours,
                                    const std::function<double()>& theirs) {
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
    return {spreadOf(a), spreadOf(b)};
}

double timeMs(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool report(const std::vector<Figure>& figures, const std::string& file) {
    nlohmann::json list = nlohmann::json::array();
    std::printf("%-36s %12s %12s %8s  %-11s %s\n", "figure", "value", "baseline", "ratio", "unit", "baseline is");
    for (const Figure& f : figures) {
        const bool hasRatio = f.baseline && f.baseline->median > 0;
        const double ratio = hasRatio ? f.value.median / f.baseline->median : 0;
        nlohmann::json entry = {{"name", f.name},
                                {"value", f.value.median},
                                {"value_min", f.value.min},
                                {"value_max", f.value.max},
                                {"unit", f.unit}};
        entry["baseline"] = f.baseline ? nlohmann::json(f.baseline->median) : nlohmann::json(nullptr);
        entry["baseline_min"] = f.baseline ? nlohmann::json(f.baseline->min) : nlohmann::json(nullptr);
        entry["baseline_max"] = f.baseline ? nlohmann::json(f.baseline->max) : nlohmann::json(nullptr);
        entry["ratio"] = hasRatio ? nlohmann::json(ratio) : nlohmann::json(nullptr);
        list.push_back(entry);
        char baseline[32] = "-", ratioText[32] = "-";
        if (f.baseline) std::snprintf(baseline, sizeof baseline, "%.4g", f.baseline->median);
        if (hasRatio) std::snprintf(ratioText, sizeof ratioText, "%.2f", ratio);
        std::printf("%-36s %12.4g %12s %8s  %-11s %s\n", f.name.c_str(), f.value.median, baseline, ratioText,
                    f.unit.c_str(), f.against.c_str());
    }
    std::ofstream out(file);
    out << list.dump(2) << "\n";
    out.close();
    if (!out) std::fprintf(stderr, "bench: cannot write %s\n", file.c_str());
    return bool(out);
}

}  // namespace bench
