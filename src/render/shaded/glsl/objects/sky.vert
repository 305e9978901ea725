#include "model.glsl"

varying vec2 coordinate;

void main() {
    coordinate = gl_MultiTexCoord0.xy;
    emit_vertex(model_position());
}
