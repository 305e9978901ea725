// The sunlight that a shadow takes from the floor.

varying vec4 color;

void main() {
    gl_FragColor = color;
}
