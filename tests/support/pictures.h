// Questions that tests ask of a picture.
#pragma once

#include "support/virtual_display.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>

namespace zv::test {

constexpr screen_color white_pixel{255, 255, 255};

inline void PrintTo(const screen_color& color, std::ostream* out) {
    *out << "rgb(" << color.r << ", " << color.g << ", " << color.b << ")";
}

// Equal but for rounding.
MATCHER_P3(LooksLike, r, g, b, "") {
    return std::max({std::abs(arg.r - r), std::abs(arg.g - g), std::abs(arg.b - b)}) <= 3;
}

// The smallest rectangle around what is not white; right and bottom lie just outside it.
struct ink_bounds {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return right == 0; }
};

inline ink_bounds find_ink(const screen_picture& picture) {
    ink_bounds ink{picture.width, picture.height};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.at(x, y) != white_pixel) {
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
            }
        }
    }
    return ink;
}

} // namespace zv::test
