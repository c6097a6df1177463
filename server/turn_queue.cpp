#include "server/turn_queue.h"

#include <algorithm>

namespace service {

bool TurnQueue::enter(std::chrono::milliseconds wait) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (free_ > 0 && waiting_.empty()) {
        --free_;
        return true;
    }
    Waiter self;
    waiting_.push_back(&self);
    if (self.admitted.wait_for(lock, wait, [&] { return self.in; })) return true;
    waiting_.erase(std::find(waiting_.begin(), waiting_.end(), &self));
    return false;
}

void TurnQueue::leave() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (waiting_.empty()) {
        ++free_;
        return;
    }
    Waiter* next = waiting_.front();
    waiting_.pop_front();
    next->in = true;
    next->admitted.notify_one();
}

}  // namespace service
