// The TGA image format.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// A square picture of bytes, its rows in the order in which GL takes them.
struct image {
    int side = 0;
    // 1 grey, 2 grey and alpha, 3 RGB, 4 RGBA.
    int components = 0;
    std::vector<std::uint8_t> pixels;
};

// Decodes a plain or run-length coded TGA. Its sides must be equal, a power of two and at most max_side.
std::optional<image> decode_tga(std::string_view bytes, int max_side);
std::optional<image> read_tga(const std::string& path, int max_side);

} // namespace zv
