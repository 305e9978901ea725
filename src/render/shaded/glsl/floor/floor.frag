// The floor under its soft shadows, fading into the fog. Alpha is how much of the reflection shows.

#include "fog.glsl"

// The soft shadows as the camera sees them.
uniform sampler2D texture0;
uniform vec4 backgroundcolor;

varying vec4 color;
varying vec3 eye_position;
varying vec4 clip_position;

void main() {
    float shade = texture2D(texture0, clip_position.xy / clip_position.w * 0.5 + 0.5).a;
    float range = length(eye_position);
    gl_FragColor = vec4(fogged(color.rgb * (1.0 - shade), range) + backgroundcolor.rgb,
                        visibility(range) * backgroundcolor.a);
}
