// An object flattened onto the floor along the rays of the sun.

#include "model.glsl"
#include "sun_ray.glsl"

varying vec4 color;
varying vec3 eye_position;

void main() {
    vec3 position = vec3(cast_on_floor(model_position()).xy, 0.0);
    color = gl_Color;
    eye_position = (gl_ModelViewMatrix * vec4(position, 1.0)).xyz;
    emit_vertex(position);
}
