/*
 * Splits the cores the calling thread may use into separate sets and moves threads onto them.
 * CpuPlan::forThisMachine reads the thread's affinity through CpuSet::ofThisThread and deals the
 * cores out in ascending order, and PinnedTo applies one set for a scope. Make the plan before
 * pinning, since a pinned thread sees only its narrowed set.
 */
#include "cpu_sets.h"

namespace service_bench {

namespace {

constexpr int SERVICE_CORES = 2;
constexpr int NGINX_CORES = 4;
constexpr int LEAST_LOAD_CORES = 4;

}  // namespace

CpuSet::CpuSet(const std::vector<int>& cores) : CpuSet() {
    for (const int core : cores) CPU_SET(core, &set_);
}

CpuSet CpuSet::ofThisThread() {
    CpuSet set;
    sched_getaffinity(0, sizeof set.set_, &set.set_);
    return set;
}

std::vector<int> CpuSet::cores() const {
    std::vector<int> cores;
    for (int core = 0; core < CPU_SETSIZE; ++core)
        if (CPU_ISSET(core, &set_)) cores.push_back(core);
    return cores;
}

std::string CpuSet::text() const {
    const std::vector<int> all = cores();
    std::string text;
    // Each pass writes one run of neighbouring cores: for 4,5,6,7,9 last stops at the 7, giving
    // "4-7", and the next pass starts at the 9, giving "4-7,9".
    for (std::size_t i = 0; i < all.size();) {
        std::size_t last = i;
        while (last + 1 < all.size() && all[last + 1] == all[last] + 1) ++last;
        if (!text.empty()) text += ',';
        text += std::to_string(all[i]);
        if (last > i) {
            text += '-';
            text += std::to_string(all[last]);
        }
        i = last + 1;
    }
    return text.empty() ? "none" : text;
}

CpuPlan CpuPlan::forThisMachine() {
    const std::vector<int> cores = CpuSet::ofThisThread().cores();
    CpuPlan plan;
    // The least is 2 * 2 + 4 + 4 = 12 cores. With 11 the plan keeps its empty sets, and PinnedTo
    // does nothing for those.
    if (int(cores.size()) < 2 * SERVICE_CORES + NGINX_CORES + LEAST_LOAD_CORES) return plan;
    std::size_t next = 0;
    const auto take = [&](std::size_t count) {
        const std::vector<int> part(cores.begin() + long(next), cores.begin() + long(next + count));
        next += count;
        return CpuSet(part);
    };
    plan.pinned = true;
    plan.coresEach = SERVICE_CORES;
    plan.services[0] = take(SERVICE_CORES);
    plan.services[1] = take(SERVICE_CORES);
    plan.nginx = take(NGINX_CORES);
    // With 16 cores the load gets 16 - 4 - 4 = 8.
    plan.load = take(cores.size() - 2 * SERVICE_CORES - NGINX_CORES);
    return plan;
}

std::string CpuPlan::said() const {
    const int all = CpuSet::ofThisThread().count();
    if (!pinned)
        return "cores: not pinned (" + std::to_string(all) + " here; " +
               std::to_string(2 * SERVICE_CORES + NGINX_CORES + LEAST_LOAD_CORES) +
               " give each side its own), every side shares them";
    return "cores: a service process on " + services[0].text() + " (the second on " + services[1].text() +
           "), nginx and PostgreSQL on " + nginx.text() + ", the load on " + load.text();
}

PinnedTo::PinnedTo(const CpuSet& set) : before_(CpuSet::ofThisThread()) {
    if (set.count() == 0) return;
    // Only a successful call sets pinned_, so the destructor restores before_ only where the mask
    // was changed.
    pinned_ = sched_setaffinity(0, sizeof set.raw(), &set.raw()) == 0;
}

PinnedTo::~PinnedTo() {
    if (pinned_) sched_setaffinity(0, sizeof before_.raw(), &before_.raw());
}

}  // namespace service_bench
