// One shell of a coat of fur. BOX keeps the shell closed along the edges of a box.

#include "model.glsl"

// The height of this shell, from 0 at the skin to 1 at the tips.
uniform float shell;
uniform float hair_length;

varying vec3 root;

void main() {
#ifdef BOX
    vec3 outwards = model_direction(gl_Vertex.xyz);
#else
    vec3 outwards = model_direction(gl_Normal);
#endif
    root = gl_Vertex.xyz;
    emit_vertex(model_position() + outwards * shell * hair_length);
}
