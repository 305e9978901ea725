// Solid shapes around the origin, their rim light and their floor shadows.
#pragma once

#include "base/matrix.h"
#include "base/vector.h"
#include "render/gl_objects.h"

namespace zv {

void draw_box_quads(vec3 sides);
// Along z. The length is that between the centres of the two caps.
void draw_capsule_lists(float length, float radius);
// A unit shape at another size.
void draw_list_scaled(const gl_display_list& list, float scale);

// Between these two, drawing a shape a second time brightens it where it turns away from the eye.
// Call both outside the shape's transform.
void begin_rim_light(vec3 toward_eye);
void end_rim_light();

// The second drawing of the round shapes, which also mirror a horizon.
void draw_sphere_texgen(const gl_display_list& sphere, const Matrix3& rotation, float radius,
                        vec3 toward_eye);
void draw_capsule_texgen(const Matrix3& rotation, float length, float radius, vec3 toward_eye);

// Between these two, shapes are drawn in one flat shade of the background.
void begin_planar_shadow();
void end_planar_shadow();

// The ellipse that a sphere casts on the floor.
void draw_sphere_shadow(vec3 centre, float radius);

} // namespace zv
