// The floor, whose vertices are given in world space.

varying vec4 color;
varying vec3 position;
varying vec3 eye_position;
varying vec4 clip_position;

void main() {
    color = gl_Color;
    position = gl_Vertex.xyz;
    eye_position = (gl_ModelViewMatrix * gl_Vertex).xyz;
    clip_position = gl_ModelViewProjectionMatrix * gl_Vertex;
    // Cut off at the far plane, the floor would leave a gap under the horizon.
    gl_Position = vec4(clip_position.xy, min(clip_position.z, clip_position.w * 0.99999), clip_position.w);
}
