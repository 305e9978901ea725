/*
 * Generates the unit shapes as loose triangles: round ones by splitting an octahedron, the box and
 * the sky dome as grids of quads. Positions and normals come first; texture coordinates are then
 * computed from the finished positions, except for the box, whose table holds them. Seams are
 * mended last, while no triangle shares a vertex with another, so a shift stays within its own
 * triangle.
 */
#include "render/shaded/meshes/tessellation.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace zv {

namespace {

constexpr vec3 up{0, 0, 1};
constexpr float full_turn = 2 * pi_f;

// Counter-clockwise corners.
void add_quad(triangle_list& triangles, const build_vertex& a, const build_vertex& b, const build_vertex& c,
              const build_vertex& d) {
    // Split along the diagonal from a to c, with the winding kept in both halves.
    triangles.insert(triangles.end(), {a, b, c, c, d, a});
}

// Each level above 1 cuts the triangle into four and pushes the new corners out to the unit
// sphere, so level 3 makes 16 of one octant. The offset moves positions only; the normal remains
// the direction from the sphere's own centre.
void subdivide_octahedron(triangle_list& triangles, vec3 a, vec3 b, vec3 c, int level, vec3 offset) {
    if (level <= 1) {
        for (const vec3 direction : {a, b, c}) {
            triangles.push_back({direction + offset, direction, {}});
        }
        return;
    }
    const vec3 ab = (a + b).normalized();
    const vec3 bc = (b + c).normalized();
    const vec3 ca = (c + a).normalized();
    subdivide_octahedron(triangles, a, ab, ca, level - 1, offset);
    subdivide_octahedron(triangles, ab, b, bc, level - 1, offset);
    subdivide_octahedron(triangles, bc, c, ca, level - 1, offset);
    subdivide_octahedron(triangles, ca, ab, bc, level - 1, offset);
}

// The four octants around a pole.
void add_half_sphere(triangle_list& triangles, vec3 pole, int level, vec3 offset = {}) {
    for (const float y : {1.0f, -1.0f}) {
        for (const float x : {1.0f, -1.0f}) {
            // Decides the order of the corners, so that each octant is counter-clockwise from
            // outside. For x = 1, y = 1 and the upper pole the order is x, y, pole; for x = -1 the
            // last two swap.
            const bool right_handed = x * y * pole.z > 0;
            const vec3 side{0, y, 0};
            subdivide_octahedron(triangles, {x, 0, 0}, right_handed ? side : pole, right_handed ? pole : side,
                                 level, offset);
        }
    }
}

// As many segments as the split octahedron has edges along its equator: 4 at level 1, 32 at level
// 4. The capsule's cylinder and the hemisphere's disc thus meet the round part point for point.
int equator_segments(int level) {
    return 4 << (level - 1);
}

// The points of the equator run clockwise, seen from above.
vec3 equator_point(int index, int level) {
    vec3 point{1, 0, 0};
    // The modulo makes the end of the last segment the very same point as the start of the first,
    // free of rounding.
    const int segments = equator_segments(level);
    point.rotateAxisAngle(up *
                          (full_turn * static_cast<float>(index % segments) / static_cast<float>(segments)));
    return point;
}

// From -0.5 at the bottom to 0.5 at the top.
float latitude(vec3 point) {
    return std::atan2(point.z, std::hypot(point.x, point.y)) / pi_f;
}

// u runs once around and v from 0 at the bottom to 1 at the top. The jump in u lies on the side of
// positive y.
texture_point map_uv_spherical(vec3 point) {
    return {0.5f - std::atan2(-point.x, -point.y) / full_turn, 0.5f + latitude(point)};
}

// Here u runs along the axis, from 0 at the top to 1 at the bottom. The rims of the cylinder, at a
// height and radius of 1, have latitudes of 0.25 and -0.25, so the cylinder takes u from 0.25 to
// 0.75 and each cap a quarter.
texture_point map_uv_capsule(vec3 point) {
    return {0.5f - latitude(point), 0.25f - std::atan2(point.x, point.y) / full_turn};
}

texture_point map_uv_hemisphere(vec3 point) {
    return {-std::atan2(point.x, point.y) / full_turn, 0.5f + latitude(point)};
}

texture_point map_uv_dome(vec3 point) {
    const vec3 direction = point.normalized();
    // 0 at the zenith, which lands on (0.5, 0.5), and 1 at the horizon, which lands on the circle
    // around it: direction (1, 0, 0) gives (1, 0.5).
    const float spread = 1 - std::abs(direction.z);
    return {(direction.x * spread + 1) / 2, (direction.y * spread + 1) / 2};
}

void map_uv(triangle_list& triangles, texture_point (*mapping)(vec3)) {
    for (build_vertex& vertex : triangles) {
        vertex.uv = mapping(vertex.position);
    }
}

// Raises the smaller one by a whole texture: 0.95 and 0.05 become 0.95 and 1.05. This counts on a
// texture that repeats.
void bridge_seam(float& a, float& b) {
    // The ends of a capsule's cylinder lie half a texture apart, give or take rounding, and are no seam.
    constexpr float widest_span = 0.5001f;
    if (std::abs(a - b) > widest_span) {
        (a < b ? a : b) += 1;
    }
}

// Keeps the triangles that cross the edge of the texture from running back over all of it.
void fix_uv_seams(triangle_list& triangles) {
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        // All three pairs are needed: with u at 0.05, 0.05 and 0.95, the second pair raises the
        // first corner and the third pair the second.
        for (const auto& [a, b] : {std::pair{0, 1}, {0, 2}, {1, 2}}) {
            bridge_seam(triangles[first + a].uv.u, triangles[first + b].uv.u);
            bridge_seam(triangles[first + a].uv.v, triangles[first + b].uv.v);
        }
    }
}

struct box_corner {
    vec3 position;
    texture_point uv;
};

// Three corners in counter-clockwise order.
struct box_face {
    box_corner p;
    box_corner q;
    box_corner r;
};

// The four faces around x are bands in the left 80 % of the texture; the two ends are cells beside them.
constexpr std::array<box_face, 6> box_faces{{
    {{{-1, -1, 1}, {0, 0}}, {{1, -1, 1}, {0.8f, 0}}, {{1, 1, 1}, {0.8f, 0.25f}}},
    {{{-1, -1, -1}, {0, 0.75f}}, {{-1, 1, -1}, {0, 0.5f}}, {{1, 1, -1}, {0.8f, 0.5f}}},
    {{{-1, 1, -1}, {0, 0.5f}}, {{-1, 1, 1}, {0, 0.25f}}, {{1, 1, 1}, {0.8f, 0.25f}}},
    {{{-1, -1, -1}, {0, 0.75f}}, {{1, -1, -1}, {0.8f, 0.75f}}, {{1, -1, 1}, {0.8f, 1}}},
    {{{1, -1, -1}, {1, 0.2f}}, {{1, 1, -1}, {1, 0}}, {{1, 1, 1}, {0.8f, 0}}},
    {{{-1, -1, -1}, {0.8f, 0.4f}}, {{-1, -1, 1}, {1, 0.4f}}, {{-1, 1, 1}, {1, 0.2f}}},
}};

// The point of a face that lies `column` cells from p towards q, and `row` cells on as from q towards r.
build_vertex face_point(const box_face& face, int row, int column, int cells) {
    const auto blend = [&](auto p, auto q, auto r) {
        const auto count = static_cast<float>(cells);
        return p + (q - p) * (static_cast<float>(column) / count) +
               (r - q) * (static_cast<float>(row) / count);
    };
    // The normal is the same all over the face and points outwards because of the corners' order.
    // For the first face the edges run along x and then y, which gives +z.
    const auto& [p, q, r] = face;
    return {blend(p.position, q.position, r.position),
            cross(q.position - p.position, r.position - q.position).normalized(),
            {blend(p.uv.u, q.uv.u, r.uv.u), blend(p.uv.v, q.uv.v, r.uv.v)}};
}

// The angle is in radians. Twelve steps reach about 2.9, and the zenith, at about 1.57, falls
// between the sixth and seventh ring.
constexpr int dome_rings = 12;
constexpr int dome_segments = 48;
constexpr float dome_ring_angle = 0.24166098f;

// The rings run on past the zenith, where they face the other way and are culled.
build_vertex dome_point(int ring, int segment) {
    vec3 point{1, 0, 0};
    point.rotateAxisAngle({0, static_cast<float>(ring) * dome_ring_angle, 0});
    point.rotateAxisAngle(-up * (static_cast<float>(segment % dome_segments) * full_turn / dome_segments));
    return {point, point, {}};
}

} // namespace

triangle_list sphere_triangles(int level) {
    triangle_list triangles;
    add_half_sphere(triangles, up, level);
    add_half_sphere(triangles, -up, level);
    map_uv(triangles, map_uv_spherical);
    fix_uv_seams(triangles);
    return triangles;
}

triangle_list capsule_triangles(int level) {
    triangle_list triangles;
    add_half_sphere(triangles, up, level, up);
    add_half_sphere(triangles, -up, level, -up);
    for (int segment = 0; segment < equator_segments(level); ++segment) {
        const vec3 a = equator_point(segment, level);
        const vec3 b = equator_point(segment + 1, level);
        // The normals are horizontal, like those of the caps at their rims, so the shading runs on
        // smoothly from cap to cylinder.
        add_quad(triangles, {a + up, a}, {b + up, b}, {b - up, b}, {a - up, a});
    }
    map_uv(triangles, map_uv_capsule);
    fix_uv_seams(triangles);
    return triangles;
}

triangle_list hemisphere_triangles(int level) {
    triangle_list triangles;
    add_half_sphere(triangles, up, level);
    for (int segment = 0; segment < equator_segments(level); ++segment) {
        // A fan around the centre. The equator runs clockwise from above, so these triangles are
        // counter-clockwise from below, where the disc is seen.
        for (const vec3 corner : {equator_point(segment, level), equator_point(segment + 1, level), vec3{}}) {
            triangles.push_back({corner, -up, {}});
        }
    }
    map_uv(triangles, map_uv_hemisphere);
    return triangles;
}

// Each face becomes cells * cells quads: 3 cells make 54 quads, or 108 triangles, for the whole
// box.
triangle_list box_triangles(int cells) {
    triangle_list triangles;
    for (const box_face& face : box_faces) {
        for (int row = 0; row < cells; ++row) {
            for (int column = 0; column < cells; ++column) {
                add_quad(
                    triangles, face_point(face, row, column, cells), face_point(face, row, column + 1, cells),
                    face_point(face, row + 1, column + 1, cells), face_point(face, row + 1, column, cells));
            }
        }
    }
    return triangles;
}

triangle_list sky_dome_triangles() {
    triangle_list triangles;
    for (int ring = 0; ring < dome_rings; ++ring) {
        for (int segment = 0; segment < dome_segments; ++segment) {
            add_quad(triangles, dome_point(ring, segment), dome_point(ring, segment + 1),
                     dome_point(ring + 1, segment + 1), dome_point(ring + 1, segment));
        }
    }
    map_uv(triangles, map_uv_dome);
    return triangles;
}

} // namespace zv
