// From loose triangles to meshes that share their vertices.
#pragma once

#include "render/shaded/meshes/vertices.h"

namespace zv {

// What two vertices at one place must have in common as well to become one.
enum class weld_by { position, normal, texture_point };

indexed_mesh<build_vertex> weld_vertices(const triangle_list& triangles, weld_by rule);

// Gives each vertex the direction along the surface in which u grows.
indexed_mesh<tangent_vertex> compute_tangents(const indexed_mesh<build_vertex>& mesh);

// The triangles with their face normals, followed by a quad of no area along every edge. Moving some of the
// faces opens the quads between them and the rest. Reports a shape that is not closed.
indexed_mesh<plain_vertex> make_shadow_volume(const triangle_list& triangles);

// In a closed shape the edge quads take three times as many indices as the triangles themselves.
inline constexpr int shadow_indices_per_face_index = 4;

} // namespace zv
