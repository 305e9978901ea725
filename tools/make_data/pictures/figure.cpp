/*
 * Builds outlines as signed distances, negative inside, so that joining, cutting, growing and
 * softening become arithmetic on one number per pixel. The shape makers return bounds with a
 * distance function, and `combine` evaluates that function only near the bounds and merges it into
 * the sheet. Changes apply in call order: a later `add` can fill what `cut` removed. Merged or
 * roughened values are no longer exact distances, but their sign still tells inside from outside.
 */
#include "pictures/figure.h"

#include "common.h"

namespace zv::make_data {

namespace {

// Distances are worked out this far around a shape, which is enough for its outline and its shadow.
constexpr float reach = 24;

float lattice_value(int x, int y) {
    // Unsigned arithmetic wraps by definition, so negative coordinates work and a lattice point
    // has the same value in every build. The low 16 bits map 0 to -1, 0x8000 to 0 and 0xFFFF to
    // just under 1.
    std::uint32_t hash =
        static_cast<std::uint32_t>(x) * 0x9E3779B1U + static_cast<std::uint32_t>(y) * 0x7F4A7C15U;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6DU;
    hash ^= hash >> 13;
    return static_cast<float>(hash & 0xFFFF) / 0x8000 - 1;
}

// How far along the line, from 0 to 1, its nearest point to `p` lies.
float share_along(point from, point to, point p) {
    const point line = to - from;
    const point offset = p - from;
    // Projects `p` on the line: from (0, 0) to (10, 0), the point (3, 4) gives 30 / 100 = 0.3. The
    // two ends must differ, or this divides zero by zero.
    return std::clamp((offset.x * line.x + offset.y * line.y) / (line.x * line.x + line.y * line.y), 0.0f,
                      1.0f);
}

float polygon_distance(const std::vector<point>& corners, point p) {
    float nearest = INFINITY;
    bool inside = false;
    // Starting from the last corner closes the outline; the list must not be empty, and
    // neighbouring corners must differ.
    point a = corners.back();
    for (const point b : corners) {
        nearest = std::min(nearest, length(p - (a + (b - a) * share_along(a, b, p))));
        // Counts the edges to the right of `p`; an odd number means inside. The unequal
        // comparisons count a corner at exactly this height once and skip level edges, so the
        // division never meets a zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) {
            inside = !inside;
        }
        a = b;
    }
    return inside ? -nearest : nearest;
}

shape bounded(const std::vector<point>& points, float margin, field distance) {
    const auto [left, right] = std::ranges::minmax(points, {}, &point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &point::y);
    return {{left.x - margin, top.y - margin}, {right.x + margin, bottom.y + margin}, std::move(distance)};
}

} // namespace

field grain(float width, float height) {
    return [=](point p) {
        const point scaled{p.x / width, p.y / height};
        // A plain cast would round -0.5 to 0 and fold the noise at zero; floor puts it in cell -1.
        const point cell{std::floor(scaled.x), std::floor(scaled.y)};
        const int x = static_cast<int>(cell.x);
        const int y = static_cast<int>(cell.y);
        const float across = ease(0, 1, scaled.x - cell.x);
        return std::lerp(std::lerp(lattice_value(x, y), lattice_value(x + 1, y), across),
                         std::lerp(lattice_value(x, y + 1), lattice_value(x + 1, y + 1), across),
                         ease(0, 1, scaled.y - cell.y));
    };
}

shape disc(point centre, float radius) {
    return bounded({centre}, radius, [=](point p) { return length(p - centre) - radius; });
}

shape stroke(point from, float from_radius, point to, float to_radius) {
    return bounded({from, to}, std::max(from_radius, to_radius), [=](point p) {
        // The radius is taken at the nearest point of the centre line, which is close to the true
        // distance while the taper is gentle.
        const float share = share_along(from, to, p);
        return length(p - (from + (to - from) * share)) - std::lerp(from_radius, to_radius, share);
    });
}

shape polygon(const std::vector<point>& corners) {
    // The function holds its own copy of the corners, so the shape may outlive the caller's list.
    return bounded(corners, 0, [=](point p) { return polygon_distance(corners, p); });
}

// An empty sheet counts as 24 pixels outside everywhere, so filling it paints nothing up to a
// softness of 48.
figure::figure(int side) : side_(side), distances_(side * side, reach) {}

void figure::combine(const shape& part, const std::function<float(float, float)>& merge) {
    const auto on_sheet = [&](float coordinate) {
        return std::clamp(static_cast<int>(coordinate), 0, side_);
    };
    // Pixels beyond `reach` around the bounds keep their value. A disc of radius 9 at x = 43
    // touches columns 10 to 75, and a part far off the sheet gives an empty loop.
    for (int y = on_sheet(part.low.y - reach); y < on_sheet(part.high.y + reach); ++y) {
        for (int x = on_sheet(part.low.x - reach); x < on_sheet(part.high.x + reach); ++x) {
            float& present = distances_[y * side_ + x];
            present = merge(present, part.distance(pixel_centre(x, y)));
        }
    }
}

figure& figure::add(const shape& part, float melt) {
    combine(part, [=](float present, float added) {
        // With a melt of 12, two distances of 5 become 5 - 144 / 48 = 2, which fills the joint;
        // from a difference of 12 on, the smaller one stands. A melt of 0 never has a positive
        // overlap, so it is never divided by.
        const float overlap = melt - std::abs(present - added);
        return std::min(present, added) - (overlap > 0 ? overlap * overlap / (4 * melt) : 0);
    });
    return *this;
}

figure& figure::cut(const shape& part) {
    // The part's inside turns into outside: -3 in the figure and -2 in the part give 2.
    combine(part, [](float present, float removed) { return std::max(present, -removed); });
    return *this;
}

figure& figure::add_arc(point from, point bend, point to, float radius) {
    constexpr int pieces = 16;
    // A quadratic curve: it leaves `from` heading for `bend` but does not pass through it. Each
    // piece starts with the place and width at which the previous one ended, so no steps show. A
    // radius of 4 is 0.8 at both ends.
    const auto place = [&](float t) {
        return from * ((1 - t) * (1 - t)) + bend * (2 * t * (1 - t)) + to * (t * t);
    };
    const auto width = [&](float t) { return radius * (0.2f + 0.8f * std::sin(pi * t)); };
    for (int i = 0; i < pieces; ++i) {
        const float start = static_cast<float>(i) / pieces;
        const float end = static_cast<float>(i + 1) / pieces;
        add(stroke(place(start), width(start), place(end), width(end)));
    }
    return *this;
}

figure& figure::roughen(const field& amount) {
    for (int y = 0; y < side_; ++y) {
        for (int x = 0; x < side_; ++x) {
            // A smaller distance lies deeper inside, so subtracting a positive amount grows the
            // figure and a negative one shrinks it.
            distances_[y * side_ + x] -= amount(pixel_centre(x, y));
        }
    }
    return *this;
}

figure figure::grown(float amount) const {
    return figure(*this).roughen([=](point) { return amount; });
}

figure figure::moved(int dx, int dy) const {
    figure result(side_);
    // The limits keep the source on the sheet: dx = 2 fills columns from 2 on, reading from 0 on.
    // The uncovered strip stays empty.
    for (int y = std::max(dy, 0); y < side_ + std::min(dy, 0); ++y) {
        for (int x = std::max(dx, 0); x < side_ + std::min(dx, 0); ++x) {
            result.distances_[y * side_ + x] = distance(x - dx, y - dy);
        }
    }
    return result;
}

} // namespace zv::make_data
