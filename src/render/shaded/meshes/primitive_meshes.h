// The unit meshes that everything on the shader path is drawn from.
#pragma once

#include "render/shaded/meshes/gpu_mesh.h"

#include <array>

namespace zv {

// The levels of detail of a round shape, as indices into its meshes.
enum mesh_detail : int { detail_lowest, detail_low, detail_medium, detail_high };

using detail_levels = std::array<mesh_pair, detail_high + 1>;

struct primitive_mesh_set {
    detail_levels sphere_meshes;
    detail_levels capsule_meshes;
    detail_levels hemisphere_meshes;
    mesh_pair box_mesh_pair;
    // With enough vertices to be bent.
    mesh_pair fine_box_mesh_pair;
    gpu_mesh sky_dome_mesh;
};

inline primitive_mesh_set primitive_meshes;

// Tessellates and uploads all of them.
void build_primitive_meshes();

} // namespace zv
