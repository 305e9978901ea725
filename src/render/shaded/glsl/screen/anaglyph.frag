// The left eye's picture in red and the right eye's in cyan.

#include "picture.glsl"

uniform sampler2D texture1;

void main() {
    gl_FragColor = vec4(brightness(picture()), texture2D(texture1, coordinate).gb, 1.0);
}
