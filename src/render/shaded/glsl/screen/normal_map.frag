// Turns a picture of heights into one of normals.

#include "picture.glsl"

// The size of the picture in texels.
uniform vec2 WinCoord;

float rise(vec2 direction) {
    return brightness(picture_at(direction / WinCoord)) - brightness(picture_at(-direction / WinCoord));
}

void main() {
    vec3 normal = normalize(vec3(-rise(vec2(1.0, 0.0)), -rise(vec2(0.0, 1.0)), 0.5));
    gl_FragColor = vec4(normal * 0.5 + 0.5, 1.0);
}
