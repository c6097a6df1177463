#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <semaphore>

namespace service {

/// At most a number of threads at once in a stretch of code, the others let
/// in one by one in the order they came, so none waits behind later ones.
/// A turn is handed straight to the longest waiting thread, which wakes
/// holding it: it need not take the queue's lock again, so a busy queue
/// does not make every waking thread wait for the lock once more.
class TurnQueue {
public:
    explicit TurnQueue(int turns) : free_(turns) {}

    /// Waits for a turn, at most `wait`; false (and no turn) when none came.
    bool enter(std::chrono::milliseconds wait);
    /// Gives the turn to the longest waiting thread, or back.
    void leave();

private:
    // Shared by the waiting thread and the queue: the one handing the turn
    // over may still be waking it when it has already gone on.
    struct Waiter {
        std::binary_semaphore admitted{0};
    };

    std::mutex mutex_;
    int free_;
    std::deque<std::shared_ptr<Waiter>> waiting_;
};

}  // namespace service
