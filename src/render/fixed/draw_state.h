// The pieces of fixed-function state that the drawers combine.
#pragma once

#include "base/vector.h"
#include "render/gl.h"

namespace zv {

// What a shape does to the picture behind it.
enum class blending {
    normal,   // covers it
    additive, // adds its own light
    multiply, // lets only its own colour through
    absorb,   // lets all but its own colour through
    screen,   // brightens it toward white
};

// Turns blending on in that manner.
void set_blending(blending blend);

// Turns texturing on, with the texture tinted by the colour of what wears it; and off again.
void enable_texture(GLuint name);
void disable_texture();

// Leaves whatever shader program and texture matrix the shader path has set.
void use_fixed_pipeline();

// Makes the scene's light a distant one in this direction, in the present model-view's coordinates.
void point_light_from(vec3 direction);

struct lighting_material {
    rgba ambient;
    rgba diffuse;
    rgba specular;
    float shininess = 0;
};

void set_material(const lighting_material& material);

// A matt surface that keeps half its colour in the shade.
void set_material_lit(rgba color);
// A glossy surface with deep shade.
void set_material_shiny(rgba color);

// Lit and untextured, matt in the draw colour.
void set_lit_draw_state();

} // namespace zv
