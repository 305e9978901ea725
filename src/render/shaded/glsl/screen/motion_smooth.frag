// Smears the trail along the way that the picture has moved, so that its frames do not show one by one.

#include "picture.glsl"

uniform vec2 travel;

void main() {
    gl_FragColor = (picture_at(-0.5 * travel) + 2.0 * picture() + picture_at(0.5 * travel)) / 4.0;
}
