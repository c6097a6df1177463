#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace service {

/// At most a number of threads at once in a stretch of code, the others let
/// in one by one in the order they came, so none waits behind later ones.
class TurnQueue {
public:
    explicit TurnQueue(int turns) : free_(turns) {}

    /// Waits for a turn, at most `wait`; false (and no turn) when none came.
    bool enter(std::chrono::milliseconds wait);
    /// Gives the turn to the longest waiting thread, or back.
    void leave();

private:
    struct Waiter {
        std::condition_variable admitted;
        bool in = false;
    };

    std::mutex mutex_;
    int free_;
    std::deque<Waiter*> waiting_;
};

}  // namespace service
