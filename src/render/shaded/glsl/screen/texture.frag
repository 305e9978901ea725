// The picture as it is.

#include "picture.glsl"

void main() {
    gl_FragColor = picture();
}
