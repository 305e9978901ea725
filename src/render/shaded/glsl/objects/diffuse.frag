// An opaque object in the ambient light.
//   TEXTURED   it wears texture0
//   TCGEN      which is wrapped around it as around a globe
//   BUMP       texture1 holds its normals
//   OCCLUDERS  this many spheres shade it
//   SHINY      it lets the reflection that was drawn before it show through

#include "material.glsl"
#include "fresnel.glsl"

uniform vec3 lightdir;

#ifdef OCCLUDERS
#include "occluders.glsl"

float shade_from(vec4 sphere, vec3 facing) {
    return max(sphere_shade(sphere, position, facing, lightdir, 0.6) * 0.9 - 0.005, 0.0);
}
#endif

#ifdef BUMP
uniform sampler2D texture1;

vec3 bumped(vec3 facing) {
    // The tangent vanishes at the poles.
    vec3 binormal = normalize(cross(facing, surface_tangent) + 1e-12);
    vec3 bump = texture2D(texture1, texture_coordinate()).xyz * 2.0 - 1.0;
    return normalize(mat3(cross(binormal, facing), binormal, facing) * bump);
}
#endif

void main() {
    vec3 facing = normalize(normal);
#ifdef BUMP
    float light = dot(bumped(facing), lightdir) * 0.3 + 0.7;
#else
    float light = dot(facing, lightdir) * 0.3 + 0.7;
#endif
#ifdef OCCLUDERS
    light -= total_shade(facing);
#endif

    vec4 material = material_color();
    gl_FragColor = vec4(material.rgb * light, material.a);
#ifdef SHINY
    gl_FragColor.a = 1.0 - fresnel(facing, normalize(view_ray));
#endif
}
