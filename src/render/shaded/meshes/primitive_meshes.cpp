/*
 * Turns each tessellated shape into an indexed mesh with tangents, a copy in our own memory and,
 * except for the sky, a shadow volume. It needs a current GL context, as every mesh is uploaded on
 * the way.
 */
#include "render/shaded/meshes/primitive_meshes.h"

#include "render/shaded/meshes/tessellation.h"
#include "render/shaded/meshes/welding.h"

namespace zv {

namespace {

constexpr int fine_box_cells = 3;

void build_mesh(gpu_mesh& mesh, const triangle_list& triangles, weld_by rule) {
    const indexed_mesh<build_vertex> welded = weld_vertices(triangles, rule);
    upload_mesh(mesh, compute_tangents(welded));
    // The copy shares the welded indices with the uploaded mesh, which fit both because computing
    // tangents keeps the order of the vertices.
    mesh.cpu_copy = {{}, welded.indices};
    for (const build_vertex& vertex : welded.vertices) {
        mesh.cpu_copy.vertices.push_back({vertex.position, vertex.normal});
    }
}

void build_mesh_pair(mesh_pair& pair, const triangle_list& triangles, weld_by rule) {
    build_mesh(pair.ordinary, triangles, rule);
    // Made from the loose triangles, since each face of the volume needs its own corners.
    upload_mesh(pair.shadow_volume, make_shadow_volume(triangles));
}

// Levels count from 1 but entries from 0, so detail_lowest is built at level 1 and detail_high at
// level 4.
void build_detail_levels(detail_levels& levels, triangle_list (*tessellate)(int), weld_by rule) {
    int level = 1;
    for (mesh_pair& pair : levels) {
        build_mesh_pair(pair, tessellate(level++), rule);
    }
}

void build_sphere_meshes() {
    build_detail_levels(primitive_meshes.sphere_meshes, sphere_triangles, weld_by::texture_point);
}

void build_box_meshes() {
    // Welding by normal keeps the edges hard: a corner of the box stays three vertices, which
    // makes 24 in all.
    build_mesh_pair(primitive_meshes.box_mesh_pair, box_triangles(1), weld_by::normal);
    build_mesh_pair(primitive_meshes.fine_box_mesh_pair, box_triangles(fine_box_cells), weld_by::normal);
}

void build_capsule_meshes() {
    build_detail_levels(primitive_meshes.capsule_meshes, capsule_triangles, weld_by::texture_point);
}

void build_hemisphere_meshes() {
    build_detail_levels(primitive_meshes.hemisphere_meshes, hemisphere_triangles, weld_by::normal);
}

// The sky casts no shadow.
void build_sky_dome_mesh() {
    build_mesh(primitive_meshes.sky_dome_mesh, sky_dome_triangles(), weld_by::texture_point);
}

} // namespace

void build_primitive_meshes() {
    build_sphere_meshes();
    build_box_meshes();
    build_capsule_meshes();
    build_hemisphere_meshes();
    build_sky_dome_mesh();
}

} // namespace zv
