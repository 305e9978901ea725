#include "render/textures/generated_images.h"

#include <algorithm>
#include <utility>

namespace zv {

namespace {

constexpr int generated_side = 128;

// A box has its four long faces above each other on the left, and its two ends top right.
constexpr int long_face_columns = 102;
constexpr int long_face_rows = 32;
constexpr int end_face_rows = 26;

// `color_at` gives the colour of column x in row y.
template <class ColorAt>
image paint(int width, int height, ColorAt color_at) {
    image picture{width, height, rgba_components};
    picture.pixels.reserve(static_cast<std::size_t>(width) * height * rgba_components);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const rgba color = color_at(x, y);
            for (const float channel : {color.r, color.g, color.b, color.a}) {
                picture.pixels.push_back(channel_byte(channel));
            }
        }
    }
    return picture;
}

vec3 at_most_white(vec3 color) {
    return {std::min(color.x, 1.0f), std::min(color.y, 1.0f), std::min(color.z, 1.0f)};
}

float box_progress(int x, int y) {
    if (x < long_face_columns) {
        return fraction(x, long_face_columns);
    }
    return y < end_face_rows ? 1 : 0;
}

// A foot's gradient runs around it, from one long face to the opposite one.
float foot_progress(int x, int y) {
    if (x >= long_face_columns) {
        return fraction(y % end_face_rows, end_face_rows);
    }
    const float across_face = fraction(y % long_face_rows, long_face_rows);
    const float faces[] = {1 - across_face, 0, across_face, 1};
    return faces[y / long_face_rows];
}

// How far a texel lies from the first colour (0) toward the second (1).
float gradient_progress(gradient_layout layout, int x, int y) {
    switch (layout) {
    case gradient_layout::sphere:
        return fraction(y, generated_side);
    case gradient_layout::box:
        return box_progress(x, y);
    case gradient_layout::foot_box:
        return foot_progress(x, y);
    case gradient_layout::capsule:
        break;
    }
    return fraction(x, generated_side);
}

} // namespace

image gradient_image(vec3 first, vec3 second, gradient_layout layout) {
    const vec3 from = at_most_white(first);
    const vec3 to = at_most_white(second);
    return paint(generated_side, generated_side, [&](int x, int y) {
        return with_alpha(from - (from - to) * gradient_progress(layout, x, y));
    });
}

image split_image(vec3 first, vec3 second) {
    return paint(generated_side, generated_side,
                 [&](int x, int) { return with_alpha(x < generated_side / 2 ? first : second); });
}

image rim_ramp_image() {
    constexpr int width = 16;
    constexpr int height = 64;
    constexpr float steepness = 60;
    return paint(width, height, [](int, int y) {
        const float step = std::clamp((fraction(y, height) - 0.5f) * steepness, -1.0f, 1.0f);
        return rgba{1, 1, 1, 0.75f + 0.25f * step};
    });
}

image blood_sprite_image() {
    constexpr int middle = generated_side / 2 - 1;
    return paint(generated_side, generated_side, [](int x, int y) {
        const int dx = x - middle;
        const int dy = y - middle;
        // The centre lies between the four middle texels; this keeps the half steps in whole numbers.
        const bool inside = dx * (dx - 1) + dy * (dy - 1) < middle * (middle + 1);
        return rgba{1, 1, 1, inside ? 1.0f : 0.0f};
    });
}

void blend_over_white(image& picture) {
    if (picture.components != rgba_components) {
        return;
    }
    for (auto pixel = picture.pixels.begin(); pixel != picture.pixels.end(); pixel += rgba_components) {
        const int alpha = std::exchange(pixel[rgb_components], full_channel);
        std::transform(pixel, pixel + rgb_components, pixel, [alpha](int channel) {
            return static_cast<std::uint8_t>(
                (alpha * (channel - full_channel) + full_channel * full_channel) >> 8);
        });
    }
}

} // namespace zv
