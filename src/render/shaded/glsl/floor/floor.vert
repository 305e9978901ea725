// The floor, whose vertices are given in world space.

varying vec4 color;
varying vec3 position;
varying vec3 eye_position;
varying vec4 clip_position;

// The dark reflection of the sky would show through the least gap under the horizon. So the rim of the floor
// is lifted to just above the eye, and is drawn even though it lies beyond the far plane.
const float rim_distance = 1000.0;
const float rim_lift = 2.0;
const float farthest_depth = 0.99999;

void main() {
    vec4 drawn = gl_Vertex;
    if (length(drawn.xy) > rim_distance) {
        drawn.z = gl_ModelViewMatrixInverse[3].z + rim_lift;
    }
    color = gl_Color;
    position = gl_Vertex.xyz;
    eye_position = (gl_ModelViewMatrix * drawn).xyz;
    clip_position = gl_ModelViewProjectionMatrix * drawn;
    gl_Position = clip_position;
    gl_Position.z = min(clip_position.z, clip_position.w * farthest_depth);
}
