// Shows the trail where it differs from this frame, which keeps what stands still sharp.

#include "picture.glsl"

uniform sampler2D texture1;

void main() {
    vec4 trail = texture2D(texture1, coordinate);
    float moved = smoothstep(0.02, 0.1, distance(trail.rgb, picture().rgb));
    gl_FragColor = vec4(mix(picture().rgb, trail.rgb, moved), 1.0);
}
