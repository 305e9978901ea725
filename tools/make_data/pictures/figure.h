// Outlines to paint with, kept as each pixel's distance from the edge. Lengths are in pixels, y points down.
#pragma once

#include <cmath>
#include <functional>
#include <vector>

namespace zv::make_data {

struct point {
    float x = 0;
    float y = 0;
};

inline point operator+(point a, point b) {
    return {a.x + b.x, a.y + b.y};
}

inline point operator-(point a, point b) {
    return {a.x - b.x, a.y - b.y};
}

inline point operator*(point a, float factor) {
    return {a.x * factor, a.y * factor};
}

inline float length(point a) {
    return std::sqrt(a.x * a.x + a.y * a.y);
}

inline point pixel_centre(int x, int y) {
    return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
}

// A value that depends on the place.
using field = std::function<float(point)>;

// Smooth noise from -1 to 1 whose bumps are about that wide and that high.
field grain(float width, float height);

// A simple shape: its bounds, and the distance from its edge, negative inside.
struct shape {
    point low;
    point high;
    field distance;
};

shape disc(point centre, float radius);
// A line with round ends whose radius changes along the way.
shape stroke(point from, float from_radius, point to, float to_radius);
shape polygon(const std::vector<point>& corners);

// Any number of shapes, joined and cut, on a square sheet.
class figure {
public:
    explicit figure(int side);

    // Shapes nearer to each other than `melt` flow together like drops.
    figure& add(const shape& part, float melt = 0);
    figure& cut(const shape& part);
    // A brush stroke that bends towards `bend` and is widest in its middle.
    figure& add_arc(point from, point bend, point to, float radius);
    // Moves the edge outwards by the field's value.
    figure& roughen(const field& amount);

    figure grown(float amount) const;
    figure moved(int dx, int dy) const;

    float distance(int x, int y) const { return distances_[y * side_ + x]; }

private:
    void combine(const shape& part, const std::function<float(float, float)>& merge);

    int side_;
    std::vector<float> distances_;
};

} // namespace zv::make_data
