// The forms that a vertex takes on its way to the card.
#pragma once

#include "base/vector.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace zv {

using rgba8 = std::array<std::uint8_t, 4>;

// Each channel is held within 0..1; what is not a number gives 0.
inline rgba8 color_to_rgba8(rgba color) {
    const auto to_byte = [](float channel) {
        return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255.99f : 0);
    };
    return {to_byte(color.r), to_byte(color.g), to_byte(color.b), to_byte(color.a)};
}

struct texture_point {
    float u = 0;
    float v = 0;

    friend bool operator==(const texture_point&, const texture_point&) = default;
};

// The unit square as two counter-clockwise triangles.
inline constexpr std::array<texture_point, 6> square_corners{
    {{0, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 0}}};

// What shapes are tessellated in, and what flat things are drawn from.
struct build_vertex {
    vec3 position;
    vec3 normal;
    texture_point uv;
};

// Of every ordinary mesh.
struct tangent_vertex {
    vec3 position;
    vec3 normal;
    texture_point uv;
    vec3 tangent;
};

// Of shadow volumes.
struct plain_vertex {
    vec3 position;
    vec3 normal;
};

// Of the world as the reflectors see it.
struct colored_vertex {
    vec3 position;
    vec3 normal;
    rgba8 color{};
};

// Three vertices to a triangle, none shared.
using triangle_list = std::vector<build_vertex>;

using mesh_index = std::uint16_t;

// Three indices to a triangle.
template <typename Vertex>
struct indexed_mesh {
    std::vector<Vertex> vertices;
    std::vector<mesh_index> indices;
};

} // namespace zv
