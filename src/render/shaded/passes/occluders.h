// Handing occluders to the programs that shade with them.
#pragma once

#include "render/shaded/draw_list.h"
#include "render/shaded/programs/shader_program.h"

#include <span>

namespace zv {

// Fills "occa" to "occl" of the program in use; those beyond the given ones cast no shade.
void set_occluders(const shader_program& program, std::span<const occluder_sphere> occluders);

// Fills them with the occluders around a position, if the program takes any.
void choose_occluders(vec3 position, const shader_program& program);

} // namespace zv
