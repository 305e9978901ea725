// The dome and the sun, which no light falls on.

uniform vec4 globalcolor;
uniform sampler2D texture0;

varying vec2 coordinate;

void main() {
    gl_FragColor = globalcolor * texture2D(texture0, coordinate);
}
