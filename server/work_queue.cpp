/*
 * Worker threads sleep on ready_ until add() queues a job or the destructor sets stopping_; the
 * mutex guards both the queue and that flag.
 */
#include "server/work_queue.h"

namespace service {

WorkQueue::WorkQueue(int threads, std::size_t most) : most_(most) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { run(); });
}

WorkQueue::~WorkQueue() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

bool WorkQueue::add(Job job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (jobs_.size() >= most_) return false;
        jobs_.push_back(std::move(job));
    }
    ready_.notify_one();
    return true;
}

void WorkQueue::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and nothing left
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked so that others can add and take jobs while this one runs. An exception leaving
        // the job would end the process.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace service
