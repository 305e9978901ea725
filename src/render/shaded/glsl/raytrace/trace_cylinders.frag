// The reflection of `ocount` open cylinders; the caps of a capsule are traced as spheres.

#include "nearest_hit.glsl"

// The centre and the radius of each, its axis and half its length, and its colour.
uniform vec4 s0, s1, s2, s3;
uniform vec4 a0, a1, a2, a3;
uniform vec4 c0, c1, c2, c3;

vec3 across(vec3 v, vec3 axis) {
    return v - axis * dot(v, axis);
}

void meet(vec4 middle, vec4 axis, vec4 material) {
    vec3 offset = position - middle.xyz;
    float range = entry_range(across(offset, axis.xyz), across(ray, axis.xyz), middle.w);
    vec3 hit = offset + ray * range;
    if (abs(dot(hit, axis.xyz)) <= axis.w) {
        consider(range, across(hit, axis.xyz), material);
    }
}

void meet_shapes() {
    meet(s0, a0, c0);
    if (ocount > 1) meet(s1, a1, c1);
    if (ocount > 2) meet(s2, a2, c2);
    if (ocount > 3) meet(s3, a3, c3);
}
