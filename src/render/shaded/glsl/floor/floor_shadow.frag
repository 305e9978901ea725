// The sunlight that a shadow takes from the floor.

#include "fog.glsl"

varying vec4 color;
varying vec3 eye_position;

void main() {
    gl_FragColor = vec4(fogged(color.rgb, length(eye_position)), color.a);
}
