// A square picture that figures are painted on, and the game's palette.
#pragma once

#include "pictures/figure.h"

#include <string>

namespace zv::make_data {

struct color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

inline constexpr color white{1, 1, 1};
inline constexpr color paper{1, 0.97f, 0.91f};
inline constexpr color ink{0.07f, 0.06f, 0.08f};
inline constexpr color crimson{0.72f, 0.07f, 0.1f};
inline constexpr color wine{0.45f, 0.03f, 0.08f};
inline constexpr color gold{1, 0.76f, 0.25f};
inline constexpr color ember{0.93f, 0.42f, 0.08f};

constexpr color with_alpha(color base, float alpha) {
    return {base.r, base.g, base.b, alpha};
}

color mix(color from, color to, float share);

// A colour that depends on the place.
using paint = std::function<color(point)>;

// From one colour at the height `top` to another at `bottom`.
paint gradient(float top, color top_color, float bottom, color bottom_color);

class canvas {
public:
    canvas(int side, const paint& ground);
    // Transparent pixels have a colour too: filtering blends it into the edges.
    explicit canvas(int side, color ground = with_alpha(ink, 0));

    // An empty figure of the canvas's size.
    figure sheet() const { return figure(side_); }

    // Paints the figure over the picture; its edge fades over `softness` pixels.
    void fill(const figure& outline, const paint& colors, float softness = 1.4f);
    void fill(const figure& outline, color flat, float softness = 1.4f);

    // The colour between pixels.
    color sample(point place) const;

    // As a 32-bit TGA file.
    std::string to_tga() const;

private:
    color pixel(int x, int y) const;

    int side_;
    std::vector<color> pixels_;
};

} // namespace zv::make_data
