// A drop as the region where a field is strong enough. The fields of DROPS drops add up, so that drops
// near each other flow together.

#include "drop.glsl"

uniform vec4 lightdir;
uniform vec4 mirrorcolor;

const float surface_level = 0.2;

float falloff(vec3 offset, float radius) {
    float area = radius * radius;
    return area / (dot(offset, offset) + 0.1 * area);
}

// A round head and a body; in a drop at rest they coincide.
float drop_field(vec3 from_head, vec3 from_body, float radius) {
    return 0.13 * (falloff(from_head, radius) * 1.2 + falloff(from_body, radius));
}

// The head runs a little ahead, and the body trails behind as far as the square has room.
float moving_field(vec3 offset, float radius) {
    vec3 heading = vec3(motion.xy, 0.0);
    float lengthening = min(10.0 * motion.z * (motion.z + 0.2), 1.2);
    float behind = min(dot(offset, heading), 0.0);
    return drop_field(offset - heading * (0.3 * lengthening * radius),
                      offset - heading * (behind * lengthening / (1.0 + lengthening)), radius);
}

float neighbour_field(vec4 drop, vec3 shift) {
    return drop_field(drop.xyz + shift, drop.xyz + shift, drop.w);
}

float field(vec3 shift) {
    float sum = moving_field(own_drop.xyz + shift, own_drop.w);
#if DROPS >= 4
    sum += neighbour_field(previous_drop, shift) + neighbour_field(next_drop, shift) +
           neighbour_field(before_previous_drop, shift);
#endif
    return sum;
}

void main() {
    float here = field(vec3(0.0));
    if (here < surface_level) {
        discard;
    }
    // The field falls off towards the light on the side that faces it.
    float towards_light = max(field(lightdir.xyz * 0.001), 0.11);
    float slope = clamp(1.0 / (towards_light - 0.1) - 1.0 / (here - 0.1), -1.0, 2.0);
    gl_FragColor = vec4(color.rgb * (slope * 0.4 + 0.7) * 1.3, color.a) * mirrorcolor;
}
