// Moves each vertex of the world to the point of a sphere, or of a CAPSULE, in which the eye sees it.

#include "bent_world.glsl"

// The centre and the radius.
uniform vec4 reflectorsphere;

#ifdef CAPSULE
// The axis, and half the length of the cylinder in radii.
uniform vec4 capsule;

const int steps = 2;

// The point of the axis that is nearest to a point of the world, as a distance from the centre.
float along_axis(vec3 point) {
    float half_length = capsule.w * reflectorsphere.w;
    return clamp(dot(point - reflectorsphere.xyz, capsule.xyz), -half_length, half_length);
}

vec3 nearest_centre(vec3 point) {
    return reflectorsphere.xyz + capsule.xyz * along_axis(point);
}

// Along the axis a cylinder is a flat mirror: the light divides its way by the two heights above it.
vec3 reflecting_centre(vec3 eye, vec3 point) {
    float eye_height = max(distance(eye, nearest_centre(eye)) - reflectorsphere.w, 0.001);
    float point_height = max(distance(point, nearest_centre(point)) - reflectorsphere.w, 0.0);
    return nearest_centre(mix(point, eye, point_height / (point_height + eye_height)));
}
#else
const int steps = 4;

vec3 nearest_centre(vec3 point) {
    return reflectorsphere.xyz;
}

vec3 reflecting_centre(vec3 eye, vec3 point) {
    return reflectorsphere.xyz;
}
#endif

vec3 halfway(vec3 from, vec3 eye, vec3 point) {
    return normalize(normalize(eye - from) + normalize(point - from));
}

void main() {
    vec3 eye = gl_ModelViewMatrixInverse[3].xyz;
    float radius = reflectorsphere.w;
    position = gl_Vertex.xyz;
    vec3 centre = reflecting_centre(eye, position);

    // Newton's method: the nearer the point, the faster the halfway direction turns against a step.
    mirror_normal = halfway(centre, eye, position);
    for (int i = 0; i < steps; ++i) {
        vec3 mirror = centre + mirror_normal * radius;
        float range = distance(mirror, position);
        float share = range / (range + 0.71 * radius);
        mirror_normal = normalize(mix(mirror_normal, halfway(mirror, eye, position), share));
    }

    vec3 mirror = centre + mirror_normal * radius;
    material = gl_Color.rgb;
    normal = gl_Normal;
    ray = position - mirror;
    clearance = distance(position, nearest_centre(position)) / radius - 1.0;
    gl_Position = gl_ModelViewProjectionMatrix * vec4(mirror, 1.0);
}
