// What a reflected ray sees.

#include "fog.glsl"
#include "fresnel.glsl"

uniform sampler2D skytexture;
uniform vec4 floorcolor;

// The floor and the sky, for a ray that meets nothing else.
vec3 background(vec3 origin, vec3 ray) {
    // The texture holds half of the sky's brightness.
    vec3 sky = texture2D(skytexture, ray.xy * (1.0 - abs(ray.z)) * 0.5 + 0.5).rgb * 2.0;
    return ray.z < 0.0 ? fogged(floorcolor.rgb, max(origin.z, 0.0) / -ray.z) : sky;
}

// A polished surface that the ray has met: its own colour, lit from above, and the background in it.
vec3 colorfunc(vec3 material, vec3 point, vec3 normal, vec3 ray) {
    vec3 lit = material * (normal.z * 0.5 + 0.5);
    return mix(lit, background(point, reflect(ray, normal)), fresnel(normal, ray));
}

// Reflections sort among themselves by their distance, and all lie in front of the surface that shows them.
float reflection_depth(float range) {
    return (1.0 - 0.1 / (range + 0.1)) * 0.1;
}
