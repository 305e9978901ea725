#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zv {

// A picture in memory, its rows in the order in which GL takes them.
struct image {
    int width = 0;
    int height = 0;
    // Bytes a pixel: 1 grey, 2 grey and alpha, 3 RGB, 4 RGBA.
    int components = 0;
    std::vector<std::uint8_t> pixels;
    // The one stored pixel stands for all of them, so that a large plain picture costs nothing.
    bool one_color = false;
};

inline constexpr int rgb_components = 3;
inline constexpr int rgba_components = 4;
inline constexpr std::uint8_t full_channel = 255;

// A colour component as a byte; what lies outside 0..1 is cut off.
inline std::uint8_t channel_byte(float value) {
    return value > 0 ? static_cast<std::uint8_t>(std::min(value, 1.0f) * full_channel) : 0;
}

} // namespace zv
