// The picture that a screen pass works on, and this fragment's place in it.

uniform sampler2D texture0;

varying vec2 coordinate;

vec4 picture_at(vec2 offset) {
    return texture2D(texture0, coordinate + offset);
}

vec4 picture() {
    return picture_at(vec2(0.0));
}

float brightness(vec4 color) {
    return dot(color.rgb, vec3(0.299, 0.587, 0.114));
}
