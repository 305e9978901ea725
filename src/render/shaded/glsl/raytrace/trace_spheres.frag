// The reflection of `ocount` spheres.

#include "nearest_hit.glsl"

// The centre and the radius of each, and its colour.
uniform vec4 s0, s1, s2, s3, s4, s5;
uniform vec4 c0, c1, c2, c3, c4, c5;

void meet(vec4 sphere, vec4 material) {
    vec3 offset = position - sphere.xyz;
    float range = entry_range(offset, ray, sphere.w);
    consider(range, offset + ray * range, material);
}

void meet_shapes() {
    meet(s0, c0);
    if (ocount > 1) meet(s1, c1);
    if (ocount > 2) meet(s2, c2);
    if (ocount > 3) meet(s3, c3);
    if (ocount > 4) meet(s4, c4);
    if (ocount > 5) meet(s5, c5);
}
