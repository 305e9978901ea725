// Keeps the hairs that are long enough to reach this shell.

uniform vec4 globalcolor;
uniform float shell;

varying vec3 root;

void main() {
    vec3 hair = floor(root * 40.0);
    float reach = fract(sin(dot(hair, vec3(17.1, 59.4, 31.7))) * 4391.3);
    if (reach < shell) {
        discard;
    }
    gl_FragColor = vec4(globalcolor.rgb * (0.5 + 0.5 * shell), globalcolor.a);
}
