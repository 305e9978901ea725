// A perfect mirror with only the floor and the sky around it.

#include "raytrace.glsl"
#include "surface.glsl"

void main() {
    gl_FragColor = vec4(background(position, reflect(normalize(view_ray), normalize(normal))), 1.0);
}
