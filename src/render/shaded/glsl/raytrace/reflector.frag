// The world as a reflector shows it.

#include "raytrace.glsl"
#include "bent_world.glsl"

void main() {
    vec3 seen = colorfunc(material, position, normalize(normal), normalize(ray));
    // The reflector is part of the world itself, and a triangle behind it is torn across its whole face.
    if (clearance < 0.05 || length(mirror_normal) < 0.95) {
        discard;
    }
    gl_FragColor = vec4(seen, 1.0);
    gl_FragDepth = reflection_depth(length(ray));
}
