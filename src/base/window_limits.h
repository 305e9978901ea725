#pragma once

#include <algorithm>

namespace zv {

// A width or a height, held to what a window can have.
constexpr int limit_window_side(int pixels) {
    constexpr int smallest = 120;
    constexpr int largest = 4096;
    return std::clamp(pixels, smallest, largest);
}

} // namespace zv
