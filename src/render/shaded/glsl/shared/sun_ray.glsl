// Towards the sun.
uniform vec3 vlightdir;

// Where the shadow of a point falls. A point under the floor stays where it is.
vec3 cast_on_floor(vec3 point) {
    return point - vlightdir * (max(point.z, 0.0) / max(vlightdir.z, 0.01));
}
