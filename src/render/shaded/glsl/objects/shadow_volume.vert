// Drops the faces that the sun shines on to the floor. The space between them and the faces that stay is
// the shadow, and the lit side of the object itself lies outside it.

#include "model.glsl"
#include "sun_ray.glsl"

void main() {
    vec3 position = model_position();
    bool lit = dot(model_direction(gl_Normal), vlightdir) > 0.0;
    emit_vertex(lit ? cast_on_floor(position) : position);
}
