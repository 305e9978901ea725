// What reflector.vert hands to reflector.frag, in world space.

varying vec3 material;
varying vec3 position;
varying vec3 normal;
// From the reflector to the position.
varying vec3 ray;
// The normal of the reflector where it shows this point. Interpolation shortens it.
varying vec3 mirror_normal;
// How far the point lies outside the reflector, in radii.
varying float clearance;
