/*
 * Merges loose triangles into indexed meshes, works out tangents for them, and builds the meshes
 * that shadow volumes are stretched from. Welding by position also serves the last of these: it
 * tells which corners of different triangles share a place, and so which edges meet. The searches
 * are plain scans over the whole list, so the time grows with the square of the mesh size.
 */
#include "render/shaded/meshes/welding.h"

#include "base/format.h"

#include <cstddef>
#include <optional>

namespace zv {

namespace {

// A squared length: points up to 0.001 apart count as one.
constexpr float weld_distance_sq = 1e-6f;

bool coincide(vec3 a, vec3 b) {
    return vec_length_sq(a - b) <= weld_distance_sq;
}

bool can_weld(const build_vertex& a, const build_vertex& b, weld_by rule) {
    return coincide(a.position, b.position) && (rule != weld_by::normal || coincide(a.normal, b.normal)) &&
           (rule != weld_by::texture_point || a.uv == b.uv);
}

// Zero for a triangle that covers none of the texture.
vec3 direction_of_u(const build_vertex& a, const build_vertex& b, const build_vertex& c) {
    const float s1 = b.uv.u - a.uv.u;
    const float t1 = b.uv.v - a.uv.v;
    const float s2 = c.uv.u - a.uv.u;
    const float t2 = c.uv.v - a.uv.v;
    const float area = s1 * t2 - s2 * t1;
    return area == 0 ? vec3{} : ((b.position - a.position) * t2 - (c.position - a.position) * t1) / area;
}

// Corners are counted through the whole list, three to a triangle.
std::size_t next_corner(std::size_t corner) {
    // Goes round within the triangle: 3, 4, 5 and back to 3.
    return corner % 3 == 2 ? corner - 2 : corner + 1;
}

std::size_t previous_corner(std::size_t corner) {
    return next_corner(next_corner(corner));
}

// The corner at which the edge leaves `from` for `to`, if exactly one triangle has that edge.
std::optional<std::size_t> find_only_edge(const std::vector<mesh_index>& ids, mesh_index from,
                                          mesh_index to) {
    std::optional<std::size_t> found;
    for (std::size_t corner = 0; corner < ids.size(); ++corner) {
        if (ids[corner] == from && ids[next_corner(corner)] == to) {
            if (found) {
                return std::nullopt;
            }
            found = corner;
        }
    }
    return found;
}

// Joins neighbouring triangles with a quad along each shared edge. The ids only find the
// neighbour; the indices added are corner numbers, so each side of the quad keeps the normal of
// its own triangle. Until those sides are moved apart, the quad has practically no area.
void add_edge_quads(std::vector<mesh_index>& indices, const std::vector<mesh_index>& ids) {
    for (std::size_t corner = 0; corner < ids.size(); ++corner) {
        const std::size_t previous = previous_corner(corner);
        // Both triangles at an edge come by here; only one of them adds its quad.
        if (ids[corner] >= ids[previous]) {
            continue;
        }
        // With consistent winding the neighbour runs along the edge the other way, so the ends are
        // swapped in the search. An open edge, or one with several such neighbours, gets no quad.
        const std::optional<std::size_t> across = find_only_edge(ids, ids[corner], ids[previous]);
        if (!across) {
            print_error("Bug: create elementbuffer\n");
            continue;
        }
        const std::size_t across_previous = next_corner(*across);
        for (const std::size_t index :
             {corner, previous, across_previous, across_previous, *across, corner}) {
            indices.push_back(static_cast<mesh_index>(index));
        }
    }
}

} // namespace

indexed_mesh<build_vertex> weld_vertices(const triangle_list& triangles, weld_by rule) {
    indexed_mesh<build_vertex> mesh;
    for (const build_vertex& vertex : triangles) {
        const auto twin = std::ranges::find_if(
            mesh.vertices, [&](const build_vertex& kept) { return can_weld(kept, vertex, rule); });
        // For a new vertex this is the current size, which is the index it gets below. It must be
        // computed before push_back, which may invalidate the iterator. Indices have 16 bits, so a
        // mesh may have at most 65536 vertices.
        mesh.indices.push_back(static_cast<mesh_index>(twin - mesh.vertices.begin()));
        if (twin == mesh.vertices.end()) {
            mesh.vertices.push_back(vertex);
        }
    }
    return mesh;
}

// Each vertex sums the directions of u from the triangles that use it, so the tangent turns
// smoothly across them. Vertices keep their order, which lets the indices be copied as they are.
indexed_mesh<tangent_vertex> compute_tangents(const indexed_mesh<build_vertex>& mesh) {
    indexed_mesh<tangent_vertex> result{{}, mesh.indices};
    for (const build_vertex& vertex : mesh.vertices) {
        result.vertices.push_back({vertex.position, vertex.normal, vertex.uv, {}});
    }
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const std::array corners{mesh.indices[first], mesh.indices[first + 1], mesh.indices[first + 2]};
        const vec3 along_u =
            direction_of_u(mesh.vertices[corners[0]], mesh.vertices[corners[1]], mesh.vertices[corners[2]]);
        for (const mesh_index corner : corners) {
            result.vertices[corner].tangent += along_u;
        }
    }
    for (tangent_vertex& vertex : result.vertices) {
        // Takes out the part along the normal, which has to be of unit length: with normal (0, 0,
        // 1), a sum of (3, 0, 4) becomes (3, 0, 0), then (1, 0, 0).
        vertex.tangent = (vertex.tangent - vertex.normal * dot(vertex.normal, vertex.tangent)).normalized();
    }
    return result;
}

indexed_mesh<plain_vertex> make_shadow_volume(const triangle_list& triangles) {
    indexed_mesh<plain_vertex> mesh;
    for (std::size_t corner = 0; corner < triangles.size(); ++corner) {
        // The first corner of this corner's triangle: 6 for corner 7. All three corners get the
        // same face normal.
        const build_vertex* face = &triangles[corner - corner % 3];
        const vec3 normal =
            cross(face[1].position - face[0].position, (face[2].position - face[0].position).normalized());
        mesh.vertices.push_back({triangles[corner].position, normal});
        mesh.indices.push_back(static_cast<mesh_index>(corner));
    }
    // Welded by position alone, so that faces meeting at a hard edge still count as neighbours.
    add_edge_quads(mesh.indices, weld_vertices(triangles, weld_by::position).indices);
    // Holds for a closed mesh only. A box of 12 triangles has 36 corners and 18 edges of six
    // indices each, 144 in all; every edge without a quad leaves the total short.
    if (mesh.indices.size() != triangles.size() * shadow_indices_per_face_index) {
        print_error("Bug: 2 create elementbuffer\n");
    }
    return mesh;
}

} // namespace zv
