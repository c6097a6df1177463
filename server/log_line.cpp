#include "server/log_line.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace service {

namespace {

// Lines are gathered for this long, or until this many wait, before the
// writing thread takes them: a busy service wakes it for a batch of lines,
// not for each one.
constexpr auto GATHER_TIME = std::chrono::milliseconds(5);
constexpr std::size_t GATHER_LINES = 256;

// The queue of lines and the thread that writes them. Made once and never
// destroyed: its thread may be stuck in a write when the program ends.
class Log {
public:
    Log() {
        std::thread([this] { run(); }).detach();
    }

    void add(const std::string& line) {
        bool wake = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (waiting_.size() >= LOG_QUEUE_LINES) {
                ++dropped_;
                return;
            }
            waiting_.push_back(line);
            // The writer waits for a first line, then for a batch.
            wake = waiting_.size() == 1 || waiting_.size() == GATHER_LINES;
        }
        if (wake) ready_.notify_one();
    }

    void flush(int waitMs) {
        std::unique_lock<std::mutex> lock(mutex_);
        const std::uint64_t target = added();
        ++flushing_;
        ready_.notify_one();
        printed_.wait_for(lock, std::chrono::milliseconds(waitMs), [&] { return written_ >= target; });
        --flushing_;
    }

private:
    std::uint64_t added() const { return written_ + writing_ + waiting_.size(); }

    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (true) {
            ready_.wait(lock, [this] { return !waiting_.empty() || dropped_ > 0; });
            ready_.wait_for(lock, GATHER_TIME, [this] { return waiting_.size() >= GATHER_LINES || flushing_ > 0; });
            std::string text;
            if (dropped_ > 0) {
                text = "log: " + std::to_string(dropped_) + " lines dropped (the output was not read)\n";
                dropped_ = 0;
            }
            std::size_t lines = 0;
            for (; !waiting_.empty() && text.size() < 65536; ++lines) {
                text += waiting_.front();
                text += '\n';
                waiting_.pop_front();
            }
            writing_ = lines;
            lock.unlock();
            writeAll(text);
            lock.lock();
            written_ += lines;
            writing_ = 0;
            printed_.notify_all();
        }
    }

    static void writeAll(const std::string& text) {
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t put = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) return;  // the output is gone: the lines with it
            done += std::size_t(put);
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::condition_variable printed_;
    std::deque<std::string> waiting_;
    std::uint64_t dropped_ = 0;
    std::uint64_t written_ = 0;
    int flushing_ = 0;  // callers of flush() waiting
    std::size_t writing_ = 0;
};

Log& theLog() {
    static Log* log = new Log;
    return *log;
}

}  // namespace

void printLine(const std::string& line) { theLog().add(line); }

void flushLog(int waitMs) { theLog().flush(waitMs); }

}  // namespace service
