// The floor under its soft shadows, fading into the fog. Alpha is how much of the reflection shows.

#include "fog.glsl"
#include "soft_shadows.glsl"

uniform vec4 backgroundcolor;

varying vec4 color;
varying vec3 eye_position;

void main() {
    float range = length(eye_position);
    gl_FragColor = vec4(fogged(color.rgb * unshaded_share(), range) + backgroundcolor.rgb,
                        visibility(range) * backgroundcolor.a);
}
