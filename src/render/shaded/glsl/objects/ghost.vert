#include "model.glsl"

varying vec4 color;
varying vec3 eye_normal;

void main() {
    color = clamp(gl_Color, 0.0, 1.0);
    eye_normal = mat3(gl_ModelViewMatrix) * as_drawn(model_direction(gl_Normal));
    emit_vertex(model_position());
}
