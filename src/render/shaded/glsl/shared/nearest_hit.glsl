// Follows the ray that a surface reflects to the nearest of a few shapes.
// The including file defines meet_shapes(), which offers each of its hits to consider().

#include "raytrace.glsl"
#include "surface.glsl"

const float no_hit = 1e9;

vec3 ray;
float hit_range = no_hit;
vec3 hit_normal = vec3(0.0, 0.0, 1.0);
vec3 hit_material = vec3(0.0);

void consider(float range, vec3 normal_there, vec4 material) {
    if (range > 0.0 && range < hit_range) {
        hit_range = range;
        hit_normal = normal_there;
        hit_material = material.rgb;
    }
}

// When a point that starts at `offset` from a centre and moves by `stride` first comes within the radius
// of it; negative for never.
float entry_range(vec3 offset, vec3 stride, float radius) {
    float a = dot(stride, stride);
    float b = dot(offset, stride);
    float discriminant = b * b - a * (dot(offset, offset) - radius * radius);
    return discriminant > 0.0 ? (-b - sqrt(discriminant)) / a : -1.0;
}

void meet_shapes();

void main() {
    ray = reflect(normalize(view_ray), normalize(normal));
    meet_shapes();
    vec3 seen = colorfunc(hit_material, position + ray * hit_range, normalize(hit_normal), ray);
    if (hit_range == no_hit) {
        discard;
    }
    gl_FragColor = vec4(seen, 1.0);
    gl_FragDepth = reflection_depth(hit_range);
}
