// The depth of blood that one splat adds: in red here, in green a small step away, which gives its slope.

varying vec3 place;
varying vec3 velocity;

// A fast splat is narrow across its way.
float depth_at(vec2 point) {
    vec3 across = cross(vec3(point, 0.0), velocity);
    return (1.0 / (dot(point, point) + dot(across, across) + 0.1) - 1.0 / 1.1) * 0.03;
}

void main() {
    gl_FragColor = vec4(max(vec2(depth_at(place.xy), depth_at(place.xy + place.z)), 0.0), 0.0, 0.0);
}
