// The soft shadow of OCCLUDERS spheres on the floor, as alpha.

#ifdef OCCLUDERS
#include "occluders.glsl"

varying vec3 position;

float shade_from(vec4 sphere, vec3 up) {
    const vec3 light = normalize(vec3(0.0, 0.701, 0.701));
    return max(sphere_shade(sphere, position, up, light, 1.0) * 1.3, 0.0);
}
#endif

void main() {
    gl_FragColor = vec4(0.0);
#ifdef OCCLUDERS
    gl_FragColor.a = total_shade(vec3(0.0, 0.0, 1.0));
#endif
}
