// Lays this frame over the trail of the earlier ones.

#include "picture.glsl"

uniform sampler2D texture1;
// The share of the trail that survives a frame.
uniform float persistence;

void main() {
    gl_FragColor = mix(picture(), texture2D(texture1, coordinate), persistence);
}
