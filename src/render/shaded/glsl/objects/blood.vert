// A square that faces the camera, large enough for a drop and its bridges to its neighbours.
//   normal                    the corner, from the centre
//   texture coordinate 0      the velocity and the radius
//   texture coordinates 1..3  the position and the radius of three neighbours in the stream

#include "drop.glsl"

// How far ahead of its position the drop is shown.
uniform float move;

const float top_speed = 15.0;
const float smallest_visible_angle = 0.002;

vec4 seen_from(vec4 drop, vec3 corner) {
    return vec4(corner - (gl_ModelViewMatrix * vec4(drop.xyz, 1.0)).xyz, drop.w);
}

void main() {
    vec3 centre = (gl_ModelViewMatrix * gl_Vertex).xyz;
    vec3 corner = centre + gl_Normal;
    vec3 velocity = mat3(gl_ModelViewMatrix) * gl_MultiTexCoord0.xyz;
    float radius = gl_MultiTexCoord0.w;

    own_drop = vec4(gl_Normal, radius);
    previous_drop = seen_from(gl_MultiTexCoord1, corner);
    next_drop = seen_from(gl_MultiTexCoord2, corner);
    before_previous_drop = seen_from(gl_MultiTexCoord3, corner);
    motion = vec3(normalize(velocity.xy + 1e-6), length(velocity.xy) / top_speed);

    color = gl_Color;
    if (radius < smallest_visible_angle * length(centre)) {
        color.a = 0.0;
    }
    gl_Position = gl_ProjectionMatrix * vec4(corner + 0.4 * velocity * move, 1.0);
}
