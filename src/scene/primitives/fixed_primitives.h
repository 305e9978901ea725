// The primitives as the fixed path draws them. The rest of the scene uses primitives.h.
#pragma once

#include "scene/primitives/primitives.h"

namespace zv {

void draw_prim_box(const primitive_pose& pose, vec3 sides, draw_kind kind, const surface_textures& textures);
void draw_prim_sphere(const primitive_pose& pose, float radius, draw_kind kind,
                      const surface_textures& textures);
void draw_prim_capsule(const primitive_pose& pose, float length, float radius, draw_kind kind,
                       const surface_textures& textures);
void draw_prim_hemisphere(const primitive_pose& pose, float radius, vec3 axis, hemisphere_cap cap,
                          const surface_textures& textures);

} // namespace zv
