#include "platform/threads.h"

#include "base/format.h"

#include <chrono>
#include <condition_variable>
#include <system_error>

namespace zv {

bool sleep_unless_stopped(const std::stop_token& stop, int milliseconds) {
    sys_mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, std::chrono::milliseconds(milliseconds),
                                           [] { return false; });
    return !stop.stop_requested();
}

bool zv_fork::run(function body) {
    if (running_.exchange(true)) {
        return false;
    }
    try {
        thread_ = std::jthread([this, body = std::move(body)](std::stop_token stop) {
            body(std::move(stop));
            running_ = false;
        });
    } catch (const std::system_error&) {
        print_error("Failed to create thread\n");
        running_ = false;
        return false;
    }
    return true;
}

void zv_fork::stop() {
    thread_ = {};
}

bool worker_thread::start() {
    return fork_.run([this](const std::stop_token& stop) {
        job_.start(stop);
        while (!stop.stop_requested() && job_.condition()) {
            job_.step();
            sleep_unless_stopped(stop, job_.delay_ms);
        }
    });
}

} // namespace zv
