#pragma once

#include "support/gl_window.h"

#include <chrono>

namespace zv::bench {

// From the first drawing call until the picture is in the window.
template <class Draw>
double seconds_to_show(const test::gl_window& window, Draw draw) {
    const auto begin = std::chrono::steady_clock::now();
    draw();
    window.swap();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

} // namespace zv::bench
