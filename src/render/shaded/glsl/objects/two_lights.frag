// The ambient light and the sun in one pass, without shadows.

#include "material.glsl"

uniform vec3 lightdir;
uniform vec3 ambient_color;
uniform vec3 lightdir_sun;
uniform vec3 sun_color;

void main() {
    vec3 facing = normalize(normal);
    vec3 light = ambient_color * (dot(facing, lightdir) * 0.3 + 0.7) +
                 sun_color * max(dot(facing, lightdir_sun), 0.0);
    gl_FragColor = material_color() * vec4(light, 1.0);
}
