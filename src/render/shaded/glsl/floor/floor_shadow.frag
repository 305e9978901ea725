// The sunlight that a shadow takes from the floor: no more than the soft shadows have left.

#include "fog.glsl"
#include "soft_shadows.glsl"

varying vec4 color;
varying vec3 eye_position;

void main() {
    gl_FragColor = vec4(fogged(color.rgb * unshaded_share(), length(eye_position)), color.a);
}
