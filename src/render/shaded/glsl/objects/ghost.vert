// A translucent object, drawn a little farther from the eye than it is. The ghost of something at rest lies
// almost exactly on its body, and would flicker over it in stripes.

#include "model.glsl"

varying vec4 color;
varying vec3 eye_normal;

const float setback = 0.004;

void main() {
    vec3 position = model_position();
    // A reflection is seen as from the mirrored eye.
    vec3 eye = as_drawn(gl_ModelViewMatrixInverse[3].xyz);
    color = gl_Color;
    eye_normal = mat3(gl_ModelViewMatrix) * as_drawn(model_direction(gl_Normal));
    emit_vertex(position + normalize(position - eye) * setback);
}
