// The vertices of the fixed path's shapes, shared by the display lists and the bump-mapped meshes.
#pragma once

#include "base/vector.h"
#include "render/gl.h"

#include <array>
#include <span>
#include <vector>

namespace zv {

struct shape_vertex {
    vec3 position;
    vec3 normal;
    float s = 0;
    float t = 0;
};

// Sends the vertices as one batch of a GL primitive.
void draw_vertices(GLenum primitive, std::span<const shape_vertex> vertices);

// Six quads around the origin: top, bottom, +y, -y, +x, -x. The first four lie above each other in the
// left four fifths of the texture, the last two in the rest.
std::array<shape_vertex, 24> box_vertices(vec3 sides);

// The 320 triangles of a unit sphere, without texture coordinates.
std::vector<shape_vertex> icosphere_triangles();

// One quad strip of a unit sphere that is cut into as many bands as cells around; band 0 is at the +z pole.
std::vector<shape_vertex> sphere_band(int band, int divisions);

// A triangle fan of radius 1 that faces +z.
std::vector<shape_vertex> disc_fan(int segments);

// A capsule is a tube and two caps, all quad strips. Its texture runs from pole to pole in s, around it in t.
inline constexpr int capsule_cap_bands = 3;
// The share of s that each cap takes.
inline constexpr float capsule_cap_share = 0.2f;

enum class capsule_end { top, bottom };

// Radius 1, from z = 1 to z = -1.
std::vector<shape_vertex> capsule_tube();
// A band of a unit hemisphere around the origin; band 0 is at the rim.
std::vector<shape_vertex> capsule_cap_band(capsule_end end, int band);

} // namespace zv
