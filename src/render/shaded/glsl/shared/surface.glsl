// What object.vert hands to the fragment stage. Everything is in world space, and not mirrored.

uniform vec4 globalcolor;

varying vec3 position;
varying vec3 normal;
varying vec3 view_ray;

#ifdef TCGEN
// The direction from the centre, in the frame that the texture is laid out in.
varying vec3 globe_point;
#else
varying vec2 mesh_coordinate;
#endif

#ifdef BUMP
varying vec3 surface_tangent;
#endif
