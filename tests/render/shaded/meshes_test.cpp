/*
 * Checks the generated shapes by their geometry instead of by lists of vertices. Triangle lists
 * come from the shape makers, are welded into indexed meshes, and go on to shadow volumes or
 * tangents. Volume shows that faces point outwards, and the balance of edges shows that a surface
 * has no holes, even after part of it has moved.
 */
#include "render/shaded/meshes/tessellation.h"
#include "render/shaded/meshes/welding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

namespace zv {

namespace {

// Positive when the triangles face outwards.
double enclosed_volume(const triangle_list& triangles) {
    // Each triangle forms a tetrahedron with the origin, whose signed volume is a . (b x c) / 6;
    // the parts outside the shape cancel out.
    double volume = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        volume += dot(triangles[i].position, cross(triangles[i + 1].position, triangles[i + 2].position)) / 6;
    }
    return volume;
}

// A surface is closed and evenly wound when every edge is walked once in each direction.
bool every_edge_has_its_reverse(const std::vector<mesh_index>& indices) {
    std::map<std::pair<int, int>, int> balance;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const int from = indices[i];
        // The third corner of a triangle leads back to its first: corners 3, 4 and 5 give the
        // edges 3-4, 4-5 and 5-3.
        const int to = indices[i % 3 == 2 ? i - 2 : i + 1];
        balance[std::minmax(from, to)] += (from < to) - (to < from);
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

// The triangles of a shadow volume once its lit faces have moved, with corners at one place made one.
std::vector<mesh_index> stretched_along(const indexed_mesh<plain_vertex>& volume, vec3 light) {
    triangle_list corners;
    for (const mesh_index index : volume.indices) {
        const auto& [position, normal] = volume.vertices[index];
        // Whole faces move by their normals, which pulls the edges between lit and unlit faces
        // open into side walls.
        corners.push_back({dot(normal, light) > 0 ? position - light : position});
    }
    // Corners at one place may have different normals and so different indices; without welding
    // their edges would never pair up.
    return weld_vertices(corners, weld_by::position).indices;
}

TEST(Meshes, ShapesAreClosedFaceOutwardsAndGiveWholeShadowVolumes) {
    const double ball = 4 * pi / 3;
    // Shapes have radius 1, and the capsule has a cylinder of length 2 between its halves, hence
    // the extra 2 * pi. The coarse one has a square section of area 2, hence the extra 4.
    const std::vector<std::tuple<const char*, triangle_list, std::size_t, double>> shapes{
        {"coarse sphere", sphere_triangles(1), 8, 4.0 / 3},
        {"sphere", sphere_triangles(4), 512, ball},
        {"coarse capsule", capsule_triangles(1), 16, 4.0 / 3 + 4},
        {"capsule", capsule_triangles(4), 576, ball + 2 * pi},
        {"hemisphere", hemisphere_triangles(4), 288, ball / 2},
        {"box", box_triangles(1), 12, 8},
        {"fine box", box_triangles(3), 108, 8},
    };
    for (const auto& [name, triangles, count, volume] : shapes) {
        SCOPED_TRACE(name);
        EXPECT_EQ(triangles.size(), 3 * count);
        EXPECT_NEAR(enclosed_volume(triangles), volume, 0.03 * volume);
        const indexed_mesh<plain_vertex> shadow = make_shadow_volume(triangles);
        // Each triangle keeps its 3 indices, and each edge, shared by two triangles, adds two more
        // triangles: 3 + 1.5 * 6 = 12.
        EXPECT_EQ(shadow.indices.size(), 12 * count);
        EXPECT_TRUE(every_edge_has_its_reverse(stretched_along(shadow, {1, 2, 3})));
    }
}

TEST(Meshes, AnOpenShapeIsReported) {
    triangle_list open_box = box_triangles(1);
    // Six corners are two of the box's twelve triangles.
    open_box.resize(open_box.size() - 6);
    testing::internal::CaptureStderr();
    make_shadow_volume(open_box);
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(report.starts_with("Bug: create elementbuffer\n")) << report;
    EXPECT_TRUE(report.ends_with("Bug: 2 create elementbuffer\n")) << report;
}

TEST(Meshes, WeldingKeepsApartWhatTheRuleLooksAt) {
    const triangle_list corners{
        {{0, 0, 0}, {0, 0, 1}, {0.5f, 0}},
        {{0.0005f, 0, 0}, {0, 0, 1}, {std::nextafter(0.5f, 1.0f), 0}},
        {{0, 0, 0}, {1, 0, 0}, {0.5f, 0}},
    };
    using indices = std::vector<mesh_index>;
    // Positions 0.0005 apart count as one place, but texture points must match exactly: the
    // smallest step above 0.5 keeps the second corner apart.
    EXPECT_EQ(weld_vertices(corners, weld_by::position).indices, (indices{0, 0, 0}));
    EXPECT_EQ(weld_vertices(corners, weld_by::normal).indices, (indices{0, 0, 1}));
    EXPECT_EQ(weld_vertices(corners, weld_by::texture_point).indices, (indices{0, 1, 0}));
}

TEST(Meshes, TexturesRunEvenlyAcrossTheirSeams) {
    // On a sphere u grows eastwards, and on a capsule from the top down; a seam would turn a tangent around.
    for (const tangent_vertex& vertex :
         compute_tangents(weld_vertices(sphere_triangles(4), weld_by::texture_point)).vertices) {
        // Near the poles the direction east is barely defined, so the tangents there are not
        // checked.
        if (std::abs(vertex.position.z) < 0.9f) {
            EXPECT_GT(dot(vertex.tangent, cross({0, 0, 1}, vertex.position).normalized()), 0.9f);
        }
    }
    for (const build_vertex& vertex : capsule_triangles(4)) {
        const bool in_upper_half = vertex.position.z > 0;
        EXPECT_EQ(vertex.uv.u < 0.5f, in_upper_half);
    }
}

} // namespace
} // namespace zv
