// The picture, with how far each point is out of focus as its alpha.

#include "picture.glsl"

uniform sampler2D depth_tex;
uniform float focus_depth;
uniform float fstop;

void main() {
    float depth = texture2D(depth_tex, coordinate).r;
    gl_FragColor = vec4(picture().rgb, abs(focus_depth - depth) * fstop);
}
