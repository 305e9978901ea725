/*
 * Gives elapsed time from the steady clock, which changes to the system time do not affect, and
 * calendar time from the system clock.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace zv {

namespace {

const auto program_start = std::chrono::steady_clock::now();

} // namespace

std::int64_t ticks_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - program_start).count();
}

void sleep_ms(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::tm local_time_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills our own struct, unlike localtime, whose result is shared between calls.
    localtime_r(&now, &local);
    return local;
}

} // namespace zv
