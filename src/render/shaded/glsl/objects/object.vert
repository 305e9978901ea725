// The vertex stage of every lit object.

#include "model.glsl"
#include "surface.glsl"

// From the mesh into the frame that generated texture coordinates are laid out in.
uniform mat4 rotmat;

attribute vec3 tangent;

void main() {
    position = model_position();
    normal = model_direction(gl_Normal);
    view_ray = position - gl_ModelViewMatrixInverse[3].xyz;

#ifdef TCGEN
    globe_point = mat3(rotmat) * gl_Vertex.xyz;
#else
    mesh_coordinate = gl_MultiTexCoord0.xy;
#endif

#if defined(BUMP) && defined(TCGEN)
    // Generated coordinates run eastwards, wherever the mesh's own do.
    vec3 north_pole = vec3(0.0, 0.0, 1.0) * mat3(rotmat);
    surface_tangent = mat3(gl_TextureMatrix[0]) * cross(north_pole, gl_Vertex.xyz);
#elif defined(BUMP)
    surface_tangent = mat3(gl_TextureMatrix[0]) * tangent;
#endif

    emit_vertex(position);
}
