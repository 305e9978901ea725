/*
 * Copies vertices and indices into GL buffers, then binds them in one of three vertex layouts for
 * drawing. Binding, drawing and unbinding share GL's global state: a layout stays in force until
 * the next bind or unbind. The same client arrays also serve triangles in ordinary memory, which
 * works only while no vertex buffer is bound.
 */
#include "render/shaded/meshes/gpu_mesh.h"

#include "base/format.h"

#include <cstring>

namespace zv {

namespace {

bool fill_buffer(GLenum target, gl_buffer& buffer, std::span<const std::byte> bytes) {
    if (!buffer) {
        buffer = gl_buffer::create();
    }
    if (!buffer) {
        print_error("Failed to create vertex buffer\n");
        return false;
    }
    glBindBuffer(target, buffer.name());
    // Null data only allocates the storage, which the mapping below then fills. Old storage is
    // replaced, so a mesh may be uploaded again at another size.
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), nullptr, GL_STATIC_DRAW);
    void* memory = glMapBuffer(target, GL_WRITE_ONLY);
    if (memory != nullptr) {
        std::memcpy(memory, bytes.data(), bytes.size());
        glUnmapBuffer(target);
    }
    glBindBuffer(target, 0);
    return memory != nullptr;
}

// GL takes an offset into the bound buffer in the guise of a pointer.
const void* buffer_offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

// The vertex type gives the stride and offsets, and must be the one the mesh was uploaded with, as
// nothing checks it. The buffers stay bound, so that the caller's further pointers refer to them
// too.
template <typename Vertex>
void bind_positions_and_normals(const gpu_mesh& mesh) {
    unbind_mesh_arrays();
    if (mesh.index_count == 0) {
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertex_buffer.name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.index_buffer.name());
    glVertexPointer(3, GL_FLOAT, sizeof(Vertex), buffer_offset(offsetof(Vertex, position)));
    glNormalPointer(GL_FLOAT, sizeof(Vertex), buffer_offset(offsetof(Vertex, normal)));
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
}

} // namespace

void upload_mesh(gpu_mesh& mesh, std::span<const std::byte> vertices, std::span<const mesh_index> indices) {
    // Cleared first, so that a failure halfway cannot leave the old count standing over changed
    // buffers.
    mesh.index_count = 0;
    if (indices.empty()) {
        return;
    }
    if (!fill_buffer(GL_ARRAY_BUFFER, mesh.vertex_buffer, vertices) ||
        !fill_buffer(GL_ELEMENT_ARRAY_BUFFER, mesh.index_buffer, std::as_bytes(indices))) {
        print_error("Failed to lock vertex buffer\n");
        return;
    }
    mesh.index_count = static_cast<int>(indices.size());
}

void bind_mesh_tangent_layout(const gpu_mesh& mesh) {
    bind_positions_and_normals<tangent_vertex>(mesh);
    glTexCoordPointer(2, GL_FLOAT, sizeof(tangent_vertex), buffer_offset(offsetof(tangent_vertex, uv)));
    glVertexAttribPointer(tangent_attribute, 3, GL_FLOAT, GL_FALSE, sizeof(tangent_vertex),
                          buffer_offset(offsetof(tangent_vertex, tangent)));
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableVertexAttribArray(tangent_attribute);
}

void bind_mesh_plain_layout(const gpu_mesh& mesh) {
    bind_positions_and_normals<plain_vertex>(mesh);
}

void bind_mesh_colored_layout(const gpu_mesh& mesh) {
    bind_positions_and_normals<colored_vertex>(mesh);
    // GL scales the bytes to 0..1, so 255 arrives as 1.
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(colored_vertex),
                   buffer_offset(offsetof(colored_vertex, color)));
    glEnableClientState(GL_COLOR_ARRAY);
}

void unbind_mesh_arrays() {
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    for (const GLenum array : {GL_VERTEX_ARRAY, GL_NORMAL_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_COLOR_ARRAY}) {
        glDisableClientState(array);
    }
    glDisableVertexAttribArray(tangent_attribute);
}

void draw_bound_mesh(int index_count) {
    if (index_count > 0) {
        // The null is an offset: indices are read from the start of the bound index buffer. The
        // type has to match mesh_index.
        glDrawElements(GL_TRIANGLES, index_count, GL_UNSIGNED_SHORT, nullptr);
    }
}

void draw_ordinary_mesh(const gpu_mesh& mesh) {
    bind_mesh_tangent_layout(mesh);
    draw_bound_mesh(mesh.index_count);
}

void draw_client_arrays(std::initializer_list<GLenum> arrays, std::size_t vertex_count) {
    for (const GLenum array : arrays) {
        glEnableClientState(array);
    }
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertex_count));
    // The pointers may lead to memory that is soon gone, so the arrays are not left on.
    unbind_mesh_arrays();
}

// Needs at least one vertex, because of front(). Unbinding comes first, since GL would take these
// addresses for offsets into a bound buffer. The memory has to last only until the return.
void draw_triangles(std::span<const build_vertex> vertices) {
    unbind_mesh_arrays();
    glVertexPointer(3, GL_FLOAT, sizeof(build_vertex), &vertices.front().position);
    glNormalPointer(GL_FLOAT, sizeof(build_vertex), &vertices.front().normal);
    glTexCoordPointer(2, GL_FLOAT, sizeof(build_vertex), &vertices.front().uv);
    draw_client_arrays({GL_VERTEX_ARRAY, GL_NORMAL_ARRAY, GL_TEXTURE_COORD_ARRAY}, vertices.size());
}

} // namespace zv
