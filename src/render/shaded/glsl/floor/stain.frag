// Blood wherever the splats have added up to enough of it, with a rim that catches the light.

uniform sampler2D texture0;

varying vec4 color;
varying vec2 coordinate;

const float surface_level = 0.2;

void main() {
    vec2 depth = texture2D(texture0, coordinate).rg * 8.0;
    if (depth.r < surface_level) {
        discard;
    }
    float slope = clamp(1.0 / (max(depth.g, 0.02) - 0.01) - 1.0 / (depth.r - 0.01), -1.5, 2.0);
    gl_FragColor = vec4(color.rgb * (slope * 0.3 + 0.7) * 1.3, (depth.r - surface_level) * 12.0);
}
