// Places a unit mesh in the world. The model matrix travels in the texture matrix of unit 0, which leaves
// only the camera in the model-view matrix.

// Passes are laid over each other at equal depth.
invariant gl_Position;

// x: how far the halves of a capsule move apart. z: -2 to draw the reflection in the floor, else 0.
uniform vec4 konstant;

vec3 model_position() {
    vec4 stretched = gl_Vertex;
    stretched.z += gl_Vertex.z < 0.0 ? -konstant.x : konstant.x;
    return (gl_TextureMatrix[0] * stretched).xyz;
}

vec3 model_direction(vec3 direction) {
    return normalize(mat3(gl_TextureMatrix[0]) * direction);
}

vec3 as_drawn(vec3 world) {
    return vec3(world.xy, world.z * (1.0 + konstant.z));
}

void emit_vertex(vec3 world) {
    gl_ClipVertex = gl_ModelViewMatrix * vec4(as_drawn(world), 1.0);
    gl_Position = gl_ModelViewProjectionMatrix * vec4(as_drawn(world), 1.0);
}
