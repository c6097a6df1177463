#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace service {

/// How many database connections a store keeps open at most: one for each
/// worker thread and for the store's own threads, with room to spare.
inline constexpr std::size_t MOST_STORE_CONNECTIONS = 24;
/// How long a request waits for a free connection before the store is
/// called unavailable.
inline constexpr std::chrono::milliseconds POOL_WAIT{1000};

/// Database connections shared by the worker threads: each thread takes
/// one for a while and gives it back; at most `most` are ever open.
template <class Connection>
class ConnectionPool {
public:
    /// Opens a connection; throws when it cannot.
    using Open = std::function<std::unique_ptr<Connection>()>;

    ConnectionPool(Open open, std::size_t most) : open_(std::move(open)), most_(most) {}

    /// A connection taken from the pool, given back when the lease ends.
    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection)
            : pool_(pool), connection_(std::move(connection)) {}
        ~Lease() { pool_.giveBack(std::move(connection_), broken_); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        Connection& operator*() { return *connection_; }
        Connection* operator->() { return connection_.get(); }
        /// The connection failed: it is closed instead of given back.
        void markBroken() { broken_ = true; }

    private:
        ConnectionPool& pool_;
        std::unique_ptr<Connection> connection_;
        bool broken_ = false;
    };

    /// A free connection, a new one while fewer than `most` are open, or
    /// (when all are in use) the next one given back within POOL_WAIT;
    /// throws `Busy` when none is.
    template <class Busy>
    Lease take(const Busy& busy) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!given_.wait_for(lock, POOL_WAIT, [this] { return !free_.empty() || openCount_ < most_; })) throw busy;
        if (!free_.empty()) {
            std::unique_ptr<Connection> connection = std::move(free_.back());
            free_.pop_back();
            return Lease(*this, std::move(connection));
        }
        ++openCount_;
        lock.unlock();
        try {
            return Lease(*this, open_());
        } catch (...) {
            lock.lock();
            --openCount_;
            given_.notify_one();
            throw;
        }
    }

private:
    void giveBack(std::unique_ptr<Connection> connection, bool broken) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (broken) {
            --openCount_;
        } else {
            free_.push_back(std::move(connection));
        }
        given_.notify_one();
    }

    Open open_;
    std::size_t most_;
    std::mutex mutex_;
    std::condition_variable given_;
    std::vector<std::unique_ptr<Connection>> free_;
    std::size_t openCount_ = 0;
};

}  // namespace service
