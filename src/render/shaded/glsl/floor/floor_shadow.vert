// An object flattened onto the floor along the rays of the sun.

#include "model.glsl"
#include "sun_ray.glsl"

varying vec4 color;

void main() {
    vec3 position = vec3(cast_on_floor(model_position()).xy, 0.0);
    color = gl_Color;
    emit_vertex(position);
}
