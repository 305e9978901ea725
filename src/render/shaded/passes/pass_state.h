// The GL state that the passes of a shaded frame start from, and the changes that several of them make.
#pragma once

#include "base/matrix.h"
#include "base/vector.h"
#include "render/gl.h"

namespace zv {

inline constexpr GLuint all_stencil_bits = 0xff;

// Depth-tested, culled and blended, with no program, no arrays and no model matrix: what the passes start
// from, and what drawing without shaders can follow.
void reset_shaded_gl_state();

// Until the next reset, an opaque object has holes where its texture is transparent.
void cut_out_transparent_texels();

// Leaves unit 0 active.
void bind_texture_unit(int unit, GLuint texture_name);

// The programs take the model matrix from the texture matrix of unit 0.
void load_model_matrix(const Matrix3& scaled_rotation, vec3 position);
void load_model_matrix_mirrored(const Matrix3& scaled_rotation, vec3 position);

} // namespace zv
