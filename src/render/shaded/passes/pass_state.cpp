/*
 * Sets the GL state that passes share: a common starting point, and the small changes to alpha
 * test, texture units and model matrix that passes make on top of it. A pass changes what it needs
 * and calls reset_shaded_gl_state() when done.
 */
#include "render/shaded/passes/pass_state.h"

#include "render/fixed/transforms.h"
#include "render/shaded/meshes/gpu_mesh.h"

namespace zv {

// Clip planes, the blend equation and the stencil function are not touched here, so code that
// changes them must put them back itself.
void reset_shaded_gl_state() {
    for (const GLenum feature : {GL_TEXTURE_2D, GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_LIGHTING,
                                 GL_LINE_SMOOTH, GL_POLYGON_SMOOTH, GL_ALPHA_TEST, GL_STENCIL_TEST}) {
        glDisable(feature);
    }
    for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) {
        glEnable(feature);
    }
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(0);
    unbind_mesh_arrays();
    load_model_matrix({}, {});
}

void cut_out_transparent_texels() {
    constexpr float faintest_kept = 0.5f;
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, faintest_kept);
}

void bind_texture_unit(int unit, GLuint texture_name) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture_name);
    glActiveTexture(GL_TEXTURE0);
}

void load_model_matrix(const Matrix3& scaled_rotation, vec3 position) {
    glActiveTexture(GL_TEXTURE0);
    glMatrixMode(GL_TEXTURE);
    glLoadMatrixf(body_matrix(scaled_rotation, position).data());
    // Later calls such as glScalef() expect to act on the modelview matrix.
    glMatrixMode(GL_MODELVIEW);
}

void load_model_matrix_mirrored(const Matrix3& scaled_rotation, vec3 position) {
    constexpr Matrix3 mirror{{1, 0, 0, 0, 1, 0, 0, 0, -1}};
    // A position of (1, 2, 3) becomes (1, 2, -3). Mirroring also reverses the winding of the
    // faces, which the front face setting has to match.
    load_model_matrix(scaled_rotation.multiply(mirror), mirror.transform(position));
}

} // namespace zv
