#pragma once

#include <algorithm>

namespace zv {

// The widest or tallest window: its buffers are made in memory at that size, and some several times over.
inline constexpr int largest_window_side = 4096;

// A width or a height, held to what a window can have. The window system reads 0 as the desktop's size,
// which the game would not know of.
constexpr int limit_window_side(int pixels) {
    constexpr int smallest = 1;
    return std::clamp(pixels, smallest, largest_window_side);
}

} // namespace zv
