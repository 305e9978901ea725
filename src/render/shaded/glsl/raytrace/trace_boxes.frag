// The reflection of `ocount` boxes.

#include "nearest_hit.glsl"

// For each box: its colour, its bounding sphere, and the planes of its faces (outward normal, distance).
uniform vec4 sa, sb, sc, sd, se, sf, sg, sh;
uniform vec4 si, sj, sk, sl, sm, sn, so, sp;

// The stretch of the ray that lies behind all planes so far, and the normal of the face where it begins.
float enters;
float leaves;
vec3 entry_face;

void cut(vec4 plane) {
    float approach = dot(plane.xyz, ray);
    float range = (plane.w - dot(plane.xyz, position)) / (approach == 0.0 ? 1e-9 : approach);
    if (approach >= 0.0) {
        leaves = min(leaves, range);
    } else if (range > enters) {
        enters = range;
        entry_face = plane.xyz;
    }
}

void meet(vec4 material, vec4 bounds, vec4 p0, vec4 p1, vec4 p2, vec4 p3, vec4 p4, vec4 p5) {
    enters = 0.0;
    leaves = distance(position, bounds.xyz) + bounds.w;
    entry_face = p0.xyz;
    cut(p0);
    cut(p1);
    cut(p2);
    cut(p3);
    cut(p4);
    cut(p5);
    if (enters < leaves) {
        consider(enters, entry_face, material);
    }
}

void meet_shapes() {
    meet(sa, sb, sc, sd, se, sf, sg, sh);
    if (ocount > 1) meet(si, sj, sk, sl, sm, sn, so, sp);
}
