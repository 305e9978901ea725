// A shadow volume only counts in the stencil buffer.

void main() {
    gl_FragColor = vec4(0.0);
}
