// A translucent object, which fades out towards its outline.

varying vec4 color;
varying vec3 eye_normal;

void main() {
    gl_FragColor = color * normalize(eye_normal).z;
}
