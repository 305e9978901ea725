// Bump mapping on the fixed path: texture combiners light each pixel from a normal map.
#pragma once

#include "render/gl.h"
#include "render/shaded/draw_list.h"

namespace zv {

// Makes the meshes if the card has the extensions that they need, and says so if it has not.
void init_bump_meshes();
void destroy_bump_meshes();

// Whether the meshes exist. The drawers below may be called only then.
bool bump_mapping();

// GL names. A colour texture of 0 leaves the draw colour alone.
struct bump_textures {
    GLuint color = 0;
    GLuint bump = 0;
};

// The caller has pushed the pose; the meshes need it to find the eye, which their light comes from.
void draw_bump_sphere(const primitive_pose& pose, float radius, bump_textures textures);
void draw_bump_box(const primitive_pose& pose, vec3 sides, bump_textures textures);
void draw_bump_capsule(const primitive_pose& pose, float length, float radius, bump_textures textures);

} // namespace zv
