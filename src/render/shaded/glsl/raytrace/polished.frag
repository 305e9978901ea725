// A polished object as a ray from the eye sees it, with nothing but the floor and the sky around it.

#include "raytrace.glsl"
#include "surface.glsl"

void main() {
    gl_FragColor = vec4(colorfunc(globalcolor.rgb, position, normalize(normal), normalize(view_ray)), 1.0);
}
