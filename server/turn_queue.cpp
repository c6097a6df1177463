/*
 * Counts the free turns and queues the threads that find none, each with its own semaphore. A
 * handover leaves free_ as it is, since the turn passes from one thread to another; each
 * successful enter() needs one leave().
 */
#include "server/turn_queue.h"

#include <algorithm>

namespace service {

bool TurnQueue::enter(std::chrono::milliseconds wait) {
    auto self = std::make_shared<Waiter>();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (free_ > 0 && waiting_.empty()) {
            --free_;
            return true;
        }
        waiting_.push_back(self);
    }
    if (self->admitted.try_acquire_for(wait)) return true;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto queued = std::find(waiting_.begin(), waiting_.end(), self);
        if (queued != waiting_.end()) {
            // Still queued means no turn was handed over, and erasing under the lock keeps leave()
            // from picking this thread later.
            waiting_.erase(queued);
            return false;
        }
    }
    // Handed a turn just as the wait ran out: it is this thread's.
    self->admitted.acquire();
    return true;
}

void TurnQueue::leave() {
    std::shared_ptr<Waiter> next;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (waiting_.empty()) {
            ++free_;
            return;
        }
        next = std::move(waiting_.front());
        waiting_.pop_front();
    }
    next->admitted.release();
}

}  // namespace service
