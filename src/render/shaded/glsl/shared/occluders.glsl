// Spheres (centre, radius) that keep light from a surface. One of radius 0 keeps none.
// The including file defines shade_from(), the share of light that one of them takes.

uniform vec4 occa, occb, occc, occd, occe, occf, occg, occh, occi, occj, occk, occl;

// The solid angle of the sphere, roughly, weighted by how much it stands in the way of the light.
// `softness` widens and flattens the shade.
float sphere_shade(vec4 sphere, vec3 point, vec3 normal, vec3 light, float softness) {
    vec3 towards = sphere.xyz - point;
    float span = length(towards) + 1e-6;
    float in_the_light = dot(towards, light) / span * 0.5 + 0.5;
    float above_horizon = dot(normal, towards) + sphere.w;
    float nearness = 1.0 / (span + softness * sphere.w);
    return in_the_light * above_horizon * nearness * nearness * nearness * sphere.w * sphere.w;
}

float shade_from(vec4 sphere, vec3 normal);

float total_shade(vec3 normal) {
    float sum = shade_from(occa, normal) + shade_from(occb, normal) + shade_from(occc, normal) +
                shade_from(occd, normal);
#if OCCLUDERS >= 6
    sum += shade_from(occe, normal) + shade_from(occf, normal);
#endif
#if OCCLUDERS >= 12
    sum += shade_from(occg, normal) + shade_from(occh, normal) + shade_from(occi, normal) +
           shade_from(occj, normal) + shade_from(occk, normal) + shade_from(occl, normal);
#endif
    return sum;
}
