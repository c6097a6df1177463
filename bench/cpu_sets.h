#pragma once

// The bench's processes on cores of their own: the load, each service
// process, nginx and PostgreSQL each pinned to a separate set of the cores
// this process may use, so a figure measures what a process can do on its
// cores, not what other work on the machine or the load itself left it.

#include <sched.h>

#include <string>
#include <vector>

namespace service_bench {

/// A set of cores ("0-1").
class CpuSet {
public:
    CpuSet() { CPU_ZERO(&set_); }
    explicit CpuSet(const std::vector<int>& cores);

    /// The cores of this thread now.
    static CpuSet ofThisThread();

    std::vector<int> cores() const;
    int count() const { return CPU_COUNT(&set_); }
    /// "0-1", "4-7,9".
    std::string text() const;
    const cpu_set_t& raw() const { return set_; }

private:
    cpu_set_t set_;
};

/// Which cores each side of the bench runs on.
struct CpuPlan {
    bool pinned = false;  ///< false: too few cores to give each side its own; nothing is pinned
    CpuSet load;          ///< the client threads
    CpuSet services[2];   ///< a service process each (the one-process figures use the first)
    CpuSet nginx;         ///< nginx, and PostgreSQL where nginx is not running
    int coresEach = 0;    ///< of a service process

    /// The plan for the cores this thread may use: two cores for each
    /// service process, four for nginx, the rest (four or more) for the load.
    static CpuPlan forThisMachine();
    /// One line saying which cores each side has.
    std::string said() const;
};

/// Pins the calling thread to `set` while it lives (a child process started
/// meanwhile keeps the set), then gives it back the cores it had; does
/// nothing for an empty set.
class PinnedTo {
public:
    explicit PinnedTo(const CpuSet& set);
    ~PinnedTo();
    PinnedTo(const PinnedTo&) = delete;
    PinnedTo& operator=(const PinnedTo&) = delete;

private:
    CpuSet before_;
    bool pinned_ = false;
};

}  // namespace service_bench
