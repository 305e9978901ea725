// Blurs over three by three texels.

#include "picture.glsl"

// The size of the picture in texels.
uniform vec2 WinCoord;
// 0: a plain blur that keeps the alpha.
// 1: only what is out of focus takes part, and alpha is how much of the sharp picture the blur replaces.
uniform float FilterSwitch;

void main() {
    float centre_alpha = picture().a;
    vec4 sum = vec4(0.0);
    for (float y = -1.0; y <= 1.0; ++y) {
        for (float x = -1.0; x <= 1.0; ++x) {
            vec4 texel = picture_at(vec2(x, y) / WinCoord);
            float weight = (2.0 - abs(x)) * (2.0 - abs(y)) / 16.0;
            sum += vec4(texel.rgb, 1.0) * weight * mix(1.0, min(texel.a, centre_alpha), FilterSwitch);
        }
    }
    gl_FragColor = vec4(sum.rgb / max(sum.a, 1e-4), mix(centre_alpha, sum.a, FilterSwitch));
}
