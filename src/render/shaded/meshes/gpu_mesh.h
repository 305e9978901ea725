// Meshes in the card's buffers.
#pragma once

#include "render/gl_objects.h"
#include "render/shaded/meshes/vertices.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

namespace zv {

// Every program finds "tangent" here; no driver shares this attribute with a built-in array.
inline constexpr GLuint tangent_attribute = 6;

struct gpu_mesh {
    gl_buffer vertex_buffer;
    gl_buffer index_buffer;
    // 0 when the upload failed, so that nothing is drawn.
    int index_count = 0;
    // Positions and normals, for the ordinary meshes.
    indexed_mesh<plain_vertex> cpu_copy;
};

// A shape, and the mesh that its shadow volume is stretched from.
struct mesh_pair {
    gpu_mesh ordinary;
    gpu_mesh shadow_volume;
};

// Fills the buffers, creating them the first time.
void upload_mesh(gpu_mesh& mesh, std::span<const std::byte> vertices, std::span<const mesh_index> indices);

template <typename Vertex>
void upload_mesh(gpu_mesh& mesh, const indexed_mesh<Vertex>& source) {
    upload_mesh(mesh, std::as_bytes(std::span{source.vertices}), source.indices);
}

// Each binds the buffers and sets the client arrays for one kind of vertex.
void bind_mesh_tangent_layout(const gpu_mesh& mesh);
void bind_mesh_plain_layout(const gpu_mesh& mesh);
void bind_mesh_colored_layout(const gpu_mesh& mesh);
// Leaves no buffer bound and no client array on.
void unbind_mesh_arrays();

// Draws the first indices of the bound mesh.
void draw_bound_mesh(int index_count);

// Binds and draws a mesh of tangent vertices.
void draw_ordinary_mesh(const gpu_mesh& mesh);

// Draws triangles from arrays in our own memory, whose pointers the caller has set while no mesh was bound.
void draw_client_arrays(std::initializer_list<GLenum> arrays, std::size_t vertex_count);

// Draws loose triangles from our own memory.
void draw_triangles(std::span<const build_vertex> vertices);

// Draws the square whose vertices `vertex_at` makes from the corners of the unit square.
template <typename VertexMaker>
void draw_square(VertexMaker vertex_at) {
    std::array<build_vertex, square_corners.size()> vertices;
    std::ranges::transform(square_corners, vertices.begin(), vertex_at);
    draw_triangles(vertices);
}

} // namespace zv
