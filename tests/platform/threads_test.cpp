/*
 * Tests the two thread wrappers: one runs a single function until it is stopped, the other repeats
 * a step while its condition holds.
 */
#include "platform/threads.h"

#include "support/wait.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

constexpr int an_hour_ms = 3'600'000;

TEST(Threads, AForkRunsOneFunctionAtATimeAndStoppingEndsItsWait) {
    zv_fork fork;
    bool slept_to_the_end = true;
    ASSERT_TRUE(
        fork.run([&](std::stop_token stop) { slept_to_the_end = sleep_unless_stopped(stop, an_hour_ms); }));
    EXPECT_FALSE(fork.run([](std::stop_token) { FAIL(); }));
    fork.stop();
    // Reading this plain bool is sound only because stop() waits for the function to return.
    EXPECT_FALSE(slept_to_the_end);
    EXPECT_FALSE(fork.is_running());
}

TEST(Threads, AWorkerStepsWhileItsConditionHoldsAndCanStartAgain) {
    int steps_left = 0;
    int steps = 0;
    worker_thread worker({.start = [&](std::stop_token) { steps_left = 3; },
                          .step = [&] { ++steps; },
                          .condition = [&] { return steps_left-- > 0; }});
    // The condition is true for 3, 2 and 1, giving three steps; start refills the counter, so the
    // second run ends at 6.
    for (const int expected : {3, 6}) {
        ASSERT_TRUE(worker.start());
        ASSERT_TRUE(test::eventually([&] { return !worker.is_running(); }));
        EXPECT_EQ(steps, expected);
    }
}

} // namespace
} // namespace zv
