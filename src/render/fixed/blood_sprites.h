// Blood drops in the draw colour, on either path.
#pragma once

#include "base/vector.h"

namespace zv {

// A batch of drops is drawn after the first two of these and ends with the third.
void begin_blood_drops();
void bind_blood_sprite();
void end_blood_sprites();

// Hands the drop to the fluid blood when that is on, and draws it as a billboard otherwise.
void draw_blood_drop(const dvec3& position, const dvec3& velocity, float size);
// A round spot that faces the camera.
void draw_blood_billboard(vec3 position, float size);

// Whether the drop left a stain, which only the shader path can paint.
bool try_stain_floor(const dvec3& position, const dvec3& velocity, float size, vec3 color);

} // namespace zv
