#pragma once

#include <chrono>
#include <thread>

namespace zv::test {

// Polls until the condition holds; false when it still does not after a time that only a fault takes.
template <typename Condition>
[[nodiscard]] bool eventually(Condition condition) {
    using namespace std::chrono_literals;
    const auto limit = std::chrono::steady_clock::now() + 120s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

} // namespace zv::test
