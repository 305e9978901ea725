#pragma once

// No thread is ever killed: each gets a stop token, which also ends its waits.

#include <atomic>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace zv {

// The program's one kind of lock; take it with std::scoped_lock.
using sys_mutex = std::mutex;

// Waits that long, or until a stop is requested; false in that case.
bool sleep_unless_stopped(const std::stop_token& stop, int milliseconds);

// Runs one function at a time on a thread of its own. Destroying it stops the thread.
class zv_fork {
public:
    using function = std::function<void(std::stop_token)>;

    // False when the last function is still running or no thread can be made.
    bool run(function body);

    bool is_running() const { return running_; }

    // Requests a stop and waits for the function to return.
    void stop();

private:
    std::atomic<bool> running_ = false;
    std::jthread thread_;
};

// A background job that can be started again and again: it begins, then steps while there is more to do.
class worker_thread {
public:
    struct job {
        zv_fork::function start;
        std::function<void()> step = [] {};
        std::function<bool()> condition = [] { return false; };
        int delay_ms = 1;
    };

    explicit worker_thread(job work) : job_(std::move(work)) {}

    // False when the job is still running or no thread can be made.
    bool start();

    bool is_running() const { return fork_.is_running(); }

    // Requests a stop and waits for the job to end.
    void stop() { fork_.stop(); }

private:
    job job_;
    zv_fork fork_;
};

} // namespace zv
