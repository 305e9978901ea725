// Pictures that are computed rather than read.
#pragma once

#include "base/vector.h"
#include "render/textures/image.h"

namespace zv {

// How a gradient runs over the texture, so that it follows the shape that wears it.
enum class gradient_layout { sphere, box, foot_box, capsule };

// Runs from the first colour to the second.
image gradient_image(vec3 first, vec3 second, gradient_layout layout);
// The first colour on the left half, the second on the right.
image split_image(vec3 first, vec3 second);

// White, with an alpha that steps up at half height: the horizon that shiny shapes reflect.
image rim_ramp_image();
// A white disc.
image blood_sprite_image();

// Lays an RGBA picture over white, which makes it opaque. Other pictures stay as they are.
void blend_over_white(image& picture);

} // namespace zv
