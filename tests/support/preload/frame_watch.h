#pragma once

#include <atomic>

namespace zv::test {

// What the library preloaded into the game shares with the test, through a mapped file.
struct frame_watch {
    std::atomic<long> frames;
    // The first error that a frame left in the GL state.
    std::atomic<unsigned> gl_error;
};

// The environment variable that names the file.
constexpr const char* frame_watch_variable = "ZORVADIN_FRAME_WATCH";

} // namespace zv::test
