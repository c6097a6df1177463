#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace service {

/// Threads that run jobs handed over from elsewhere, in the order given.
/// At most `most` jobs wait: one more is refused, so a stalled store turns
/// into quick refusals instead of a queue without end.
class WorkQueue {
public:
    using Job = std::function<void()>;

    WorkQueue(int threads, std::size_t most);
    /// Runs the jobs still waiting, then joins the threads.
    ~WorkQueue();
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    /// False when `most` jobs are waiting already (the job is not run).
    bool add(Job job);

private:
    void run();

    std::size_t most_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace service
