/*
 * Brings GL to a known state for a new window and around each frame. init_gl_state sets what
 * lasts, such as clear values and light colours, while begin_frame resets what drawing changes and
 * then loads the camera and its light.
 */
#include "render/frame.h"

#include "render/fixed/draw_state.h"
#include "render/fixed/transforms.h"
#include "render/gl.h"
#include "render/view.h"

namespace zv {

namespace {

constexpr rgba black{0, 0, 0, 1};
constexpr rgba white{1, 1, 1, 1};
constexpr rgba negative_white{-1, -1, -1, 1};

// How much the light follows the camera rather than the direction that the shadows fall from.
constexpr float camera_light_weight = 4;

void set_light_colors(GLenum light, rgba diffuse) {
    glLightfv(light, GL_AMBIENT, black.data());
    glLightfv(light, GL_DIFFUSE, diffuse.data());
    glLightfv(light, GL_SPECULAR, white.data());
}

void hide_covered_and_back_faces() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
}

} // namespace

void init_gl_state() {
    glViewport(0, 0, window_width(), window_height());
    glClearAccum(1, 1, 1, 0);
    glClearDepth(1);
    glClearStencil(0);
    hide_covered_and_back_faces();
    apply_fov(default_field_of_view);
    set_blending(blending::normal);
    set_light_colors(GL_LIGHT0, white);
    // A negative diffuse colour takes light away wherever this light is enabled; begin_frame
    // enables only GL_LIGHT0.
    set_light_colors(GL_LIGHT1, negative_white);
}

void begin_frame() {
    // Has to precede glClear, which leaves the depth buffer alone while the depth mask is off.
    hide_covered_and_back_faces();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glShadeModel(GL_FLAT);
    set_blending(blending::normal);
    // The camera comes first, since GL transforms a light by the model-view matrix in force when
    // it is placed.
    load_look_at(view);
    place_camera_light();
    glColor4fv(white.data());
}

void end_frame() {
    glEnable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_LIGHTING);
}

void place_camera_light() {
    // An eye at (0, -5, 0) gives (1, -3.6, 1). The camera's share has length 4 against about 1.47,
    // so the two cannot cancel out.
    point_light_from(normalize_vec3_safe(view.eye) * camera_light_weight + shadow_light_direction);
}

} // namespace zv
