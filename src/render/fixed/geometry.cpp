/*
 * Computes the vertices of boxes, spheres, discs and capsules, each with normal and texture
 * coordinates. Round shapes are made by stepping through rings and segments, or by splitting an
 * icosahedron. Front faces run counterclockwise seen from outside, so the order in which vertices
 * are pushed matters as much as their positions. The strips close by repeating their first
 * position at the end, with the texture coordinate carried on to its far edge.
 */
#include "render/fixed/geometry.h"

#include <cmath>

namespace zv {

namespace {

constexpr int capsule_segments = 12;
// Each level splits a triangle into four: 20 x 4 x 4 = 320.
constexpr int icosphere_depth = 2;

// Corners are the signs of the half sides.
// clang-format off
constexpr std::array<shape_vertex, 24> box_corners{{
    {{-1, -1, 1}, {0, 0, 1}, 0, 0},          {{1, -1, 1}, {0, 0, 1}, 0.8f, 0},
    {{1, 1, 1}, {0, 0, 1}, 0.8f, 0.25f},     {{-1, 1, 1}, {0, 0, 1}, 0, 0.25f},

    {{-1, -1, -1}, {0, 0, -1}, 0, 0.75f},    {{-1, 1, -1}, {0, 0, -1}, 0, 0.5f},
    {{1, 1, -1}, {0, 0, -1}, 0.8f, 0.5f},    {{1, -1, -1}, {0, 0, -1}, 0.8f, 0.75f},

    {{-1, 1, -1}, {0, 1, 0}, 0, 0.5f},       {{-1, 1, 1}, {0, 1, 0}, 0, 0.25f},
    {{1, 1, 1}, {0, 1, 0}, 0.8f, 0.25f},     {{1, 1, -1}, {0, 1, 0}, 0.8f, 0.5f},

    {{-1, -1, -1}, {0, -1, 0}, 0, 0.75f},    {{1, -1, -1}, {0, -1, 0}, 0.8f, 0.75f},
    {{1, -1, 1}, {0, -1, 0}, 0.8f, 1},       {{-1, -1, 1}, {0, -1, 0}, 0, 1},

    {{1, -1, -1}, {1, 0, 0}, 1, 0.2f},       {{1, 1, -1}, {1, 0, 0}, 1, 0},
    {{1, 1, 1}, {1, 0, 0}, 0.8f, 0},         {{1, -1, 1}, {1, 0, 0}, 0.8f, 0.2f},

    {{-1, -1, -1}, {-1, 0, 0}, 0.8f, 0.4f},  {{-1, -1, 1}, {-1, 0, 0}, 1, 0.4f},
    {{-1, 1, 1}, {-1, 0, 0}, 1, 0.2f},       {{-1, 1, -1}, {-1, 0, 0}, 0.8f, 0.2f},
}};
// clang-format on

// The sides of the three golden rectangles whose corners make a unit icosahedron.
constexpr float narrow = 0.5257311f;
// The squares of the two add up to 1 (0.276 + 0.724), which puts every corner at distance 1 from
// the origin.
constexpr float wide = 0.8506508f;

// clang-format off
constexpr struct {
    vec3 vertices[12];
    // Clockwise from outside.
    int faces[20][3];
} icosahedron_table{
    {{-narrow, 0, wide}, {narrow, 0, wide}, {-narrow, 0, -wide}, {narrow, 0, -wide},
     {0, wide, narrow}, {0, wide, -narrow}, {0, -wide, narrow}, {0, -wide, -narrow},
     {wide, narrow, 0}, {-wide, narrow, 0}, {wide, -narrow, 0}, {-wide, -narrow, 0}},
    {{0, 4, 1}, {0, 9, 4}, {9, 5, 4}, {4, 5, 8}, {4, 8, 1}, {8, 10, 1}, {8, 3, 10},
     {5, 3, 8}, {5, 2, 3}, {2, 7, 3}, {7, 10, 3}, {7, 6, 10}, {7, 11, 6}, {11, 0, 6},
     {0, 1, 6}, {6, 1, 10}, {9, 0, 11}, {9, 11, 2}, {9, 2, 5}, {7, 2, 11}},
};
// clang-format on

// The last step of a full turn is the first again, exactly, so that no crack opens there.
float turn_angle(int step, int steps) {
    return 2 * pi_f * fraction(step % steps, steps);
}

// At radius 1 around the origin, a point is its own normal.
shape_vertex on_unit_sphere(vec3 point, float s = 0, float t = 0) {
    return {point, point, s, t};
}

void subdivide_icosphere_triangle(std::vector<shape_vertex>& triangles, vec3 a, vec3 b, vec3 c, int depth) {
    if (depth == 0) {
        triangles.insert(triangles.end(), {on_unit_sphere(a), on_unit_sphere(b), on_unit_sphere(c)});
        return;
    }
    // Normalizing lifts the midpoint of an edge onto the sphere. Triangles that share an edge get
    // the same midpoint, so they meet without a gap.
    const vec3 ab = (a + b).normalized();
    const vec3 bc = (b + c).normalized();
    const vec3 ca = (c + a).normalized();
    subdivide_icosphere_triangle(triangles, a, ab, ca, depth - 1);
    subdivide_icosphere_triangle(triangles, ab, b, bc, depth - 1);
    // The middle triangle. Like the three at the corners, it keeps the winding of its parent.
    subdivide_icosphere_triangle(triangles, ab, bc, ca, depth - 1);
    subdivide_icosphere_triangle(triangles, ca, bc, c, depth - 1);
}

// Parallel 0 is the +z pole with t = 1, and the last parallel is the -z pole with t = 0. With 20
// divisions, parallel 10 is the equator at t = 0.5. s uses the meridian without wrapping, so the
// seam has s = 1 on one side and 0 on the other at the same position.
shape_vertex sphere_vertex(int parallel, int meridian, int divisions) {
    const float polar = pi_f * fraction(parallel, divisions);
    const float around = turn_angle(meridian, divisions);
    return on_unit_sphere(
        {std::sin(around) * std::sin(polar), std::cos(around) * std::sin(polar), std::cos(polar)},
        1 - fraction(meridian, divisions), 1 - fraction(parallel, divisions));
}

// A point of the upper unit hemisphere. Ring 0 is the rim, the last ring the pole.
vec3 hemisphere_rings(int ring, int segment) {
    // With three bands the rings lie at 0, 30, 60 and 90 degrees.
    const float latitude = pi_f / 2 * fraction(ring, capsule_cap_bands);
    const float around = turn_angle(segment, capsule_segments);
    return {std::cos(latitude) * std::cos(around), std::cos(latitude) * std::sin(around), std::sin(latitude)};
}

shape_vertex cap_vertex(capsule_end end, int ring, int segment) {
    const vec3 point = hemisphere_rings(ring, segment);
    // Falls from 0.2 at the rim to 0 at the pole. So s runs from 0.2 to 0 on the top cap and from
    // 0.8 to 1 on the bottom one.
    const float from_pole = capsule_cap_share * (1 - fraction(ring, capsule_cap_bands));
    const float around = fraction(segment, capsule_segments);
    return end == capsule_end::top ? on_unit_sphere(point, from_pole, around)
                                   : on_unit_sphere({point.x, point.y, -point.z}, 1 - from_pole, around);
}

} // namespace

void draw_vertices(GLenum primitive, std::span<const shape_vertex> vertices) {
    glBegin(primitive);
    for (const shape_vertex& vertex : vertices) {
        glNormal3fv(vertex.normal.data());
        glTexCoord2f(vertex.s, vertex.t);
        // glVertex emits the vertex with the normal and texture coordinates set so far, so it
        // comes last.
        glVertex3fv(vertex.position.data());
    }
    glEnd();
}

std::array<shape_vertex, 24> box_vertices(vec3 sides) {
    auto vertices = box_corners;
    for (shape_vertex& vertex : vertices) {
        const vec3 signs = vertex.position;
        // The table's positions are only signs. With sides {2, 4, 6} the corner {-1, -1, 1}
        // becomes {-1, -2, 3}.
        vertex.position = vec3{signs.x * sides.x, signs.y * sides.y, signs.z * sides.z} / 2;
    }
    return vertices;
}

std::vector<shape_vertex> icosphere_triangles() {
    const auto& corners = icosahedron_table.vertices;
    std::vector<shape_vertex> triangles;
    for (const auto& [first, second, third] : icosahedron_table.faces) {
        // The table lists its faces clockwise, so the corners are passed in reverse to make them
        // counterclockwise.
        subdivide_icosphere_triangle(triangles, corners[third], corners[second], corners[first],
                                     icosphere_depth);
    }
    return triangles;
}

// Returns 2 x (divisions + 1) vertices whatever the band, so bands can be drawn as equal batches.
// Meridians run clockwise seen from +z, so the lower parallel has to come first in each pair for
// the quads to face outward.
std::vector<shape_vertex> sphere_band(int band, int divisions) {
    std::vector<shape_vertex> strip;
    for (int meridian = 0; meridian <= divisions; ++meridian) {
        strip.push_back(sphere_vertex(band + 1, meridian, divisions));
        strip.push_back(sphere_vertex(band, meridian, divisions));
    }
    return strip;
}

std::vector<shape_vertex> disc_fan(int segments) {
    const auto at = [](float x, float y) {
        return shape_vertex{{x, y, 0}, {0, 0, 1}, (x + 1) / 2, (y + 1) / 2};
    };
    std::vector<shape_vertex> fan{at(0, 0)};
    // Growing angles run from +y toward +x, which is clockwise seen from +z. Counting down makes
    // the fan face +z. Eight segments give 10 vertices: the centre and 9 on the rim.
    for (int step = segments; step >= 0; --step) {
        const float angle = turn_angle(step, segments);
        fan.push_back(at(std::sin(angle), std::cos(angle)));
    }
    return fan;
}

std::vector<shape_vertex> capsule_tube() {
    std::vector<shape_vertex> strip;
    for (int segment = 0; segment <= capsule_segments; ++segment) {
        for (const capsule_end end : {capsule_end::top, capsule_end::bottom}) {
            shape_vertex rim = cap_vertex(end, 0, segment);
            // Ring 0 lies at z = 0 on both hemispheres, so the ends are pulled apart here. The
            // normals stay level, and s stays at 0.2 and 0.8.
            rim.position.z = end == capsule_end::top ? 1 : -1;
            strip.push_back(rim);
        }
    }
    return strip;
}

std::vector<shape_vertex> capsule_cap_band(capsule_end end, int band) {
    // Segments run counterclockwise seen from +z, so the upper ring comes first in each pair. Ring
    // numbers grow toward the pole, which is up on the top cap and down on the bottom one, hence
    // the swap.
    const int upper_ring = end == capsule_end::top ? band + 1 : band;
    const int lower_ring = end == capsule_end::top ? band : band + 1;
    std::vector<shape_vertex> strip;
    for (int segment = 0; segment <= capsule_segments; ++segment) {
        strip.push_back(cap_vertex(end, upper_ring, segment));
        strip.push_back(cap_vertex(end, lower_ring, segment));
    }
    return strip;
}

} // namespace zv
