/*
 * Turns figures into colours on a square grid of floating-point pixels and packs the result as a
 * TGA file. A canvas starts from a ground, then each fill reads the figure's distance at a pixel,
 * makes it a coverage and lays the paint over what is there, so the order of fills decides what
 * stays visible. Components are clamped to 0 and 1 only on export.
 */
#include "pictures/canvas.h"

#include "common.h"

namespace zv::make_data {

namespace {

color laid_over(color below, color above) {
    // Half-clear over half-clear gives 0.5 + 0.5 * 0.5 = 0.75, with 0.5 / 0.75, two thirds, of the
    // colour from above. At zero alpha there is nothing to divide by, and the colour below is
    // kept.
    const float alpha = above.a + below.a * (1 - above.a);
    return alpha > 0 ? with_alpha(mix(below, above, above.a / alpha), alpha) : below;
}

} // namespace

color mix(color from, color to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

paint gradient(float top, color top_color, float bottom, color bottom_color) {
    return [=](point p) { return mix(top_color, bottom_color, ease(top, bottom, p.y)); };
}

canvas::canvas(int side, const paint& ground) : side_(side) {
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            pixels_.push_back(ground(pixel_centre(x, y)));
        }
    }
}

canvas::canvas(int side, color ground) : side_(side), pixels_(side * side, ground) {}

void canvas::fill(const figure& outline, const paint& colors, float softness) {
    for (int y = 0; y < side_; ++y) {
        for (int x = 0; x < side_; ++x) {
            // Running from outside to inside, a softness of 1.4 gives 0 from 0.7 outside, 0.5 on
            // the edge and 1 from 0.7 inside. Softness must not be 0, since `ease` divides by it.
            const float coverage = ease(softness / 2, -softness / 2, outline.distance(x, y));
            if (coverage > 0) {
                const color above = colors(pixel_centre(x, y));
                pixels_[y * side_ + x] = laid_over(pixel(x, y), with_alpha(above, above.a * coverage));
            }
        }
    }
}

void canvas::fill(const figure& outline, color flat, float softness) {
    const paint everywhere = [=](point) { return flat; };
    fill(outline, everywhere, softness);
}

color canvas::pixel(int x, int y) const {
    // Places beyond the border repeat the nearest edge pixel, which `sample` needs for its right
    // and lower neighbours.
    return pixels_[std::clamp(y, 0, side_ - 1) * side_ + std::clamp(x, 0, side_ - 1)];
}

color canvas::sample(point place) const {
    // Values belong to pixel centres: x = 10.75 lies a quarter of the way from pixel 10 to pixel
    // 11.
    const int x = static_cast<int>(std::floor(place.x - 0.5f));
    const int y = static_cast<int>(std::floor(place.y - 0.5f));
    const point within = place - pixel_centre(x, y);
    return mix(mix(pixel(x, y), pixel(x + 1, y), within.x),
               mix(pixel(x, y + 1), pixel(x + 1, y + 1), within.x), within.y);
}

std::string canvas::to_tga() const {
    constexpr int true_color = 2;
    std::string bytes(12, '\0');
    bytes[2] = true_color;
    put_number(bytes, side_, 2);
    put_number(bytes, side_, 2);
    put_number(bytes, 32, 1); // bits per pixel
    put_number(bytes, 8, 1);  // of which alpha; the rows run from the bottom up
    for (int y = side_ - 1; y >= 0; --y) {
        for (int x = 0; x < side_; ++x) {
            const auto [r, g, b, a] = pixel(x, y);
            // TGA stores blue first. Without the clamp, 256 would wrap to 0, as only the lowest
            // byte is kept.
            for (const float component : {b, g, r, a}) {
                put_number(bytes, std::lround(std::clamp(component, 0.0f, 1.0f) * 255), 1);
            }
        }
    }
    return bytes;
}

} // namespace zv::make_data
