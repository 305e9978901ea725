// The floor, whose vertices are given in world space. It ends at the far plane.

varying vec4 color;
varying vec3 position;
varying vec3 eye_position;
varying vec4 clip_position;

void main() {
    color = gl_Color;
    position = gl_Vertex.xyz;
    eye_position = (gl_ModelViewMatrix * gl_Vertex).xyz;
    clip_position = gl_ModelViewProjectionMatrix * gl_Vertex;
    gl_Position = clip_position;
}
