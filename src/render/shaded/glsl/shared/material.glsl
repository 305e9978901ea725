// The colour of an object before any light falls on it.

#include "surface.glsl"

uniform sampler2D texture0;

vec2 texture_coordinate() {
#ifdef TCGEN
    const float half_turn = 3.142;
    return vec2(0.5 - atan(-globe_point.x, -globe_point.y) / (2.0 * half_turn),
                0.5 + atan(globe_point.z, length(globe_point.xy)) / half_turn);
#else
    return mesh_coordinate;
#endif
}

#ifdef BUMP
// A surface can have bumps without a picture.
uniform int use_texture0;
#else
const int use_texture0 = 1;
#endif

vec4 material_color() {
#ifdef TEXTURED
    if (use_texture0 > 0) {
        return globalcolor * texture2D(texture0, texture_coordinate());
    }
#endif
    return globalcolor;
}
