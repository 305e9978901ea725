/*
 * Loads the matrices for the window and for inset pictures. The window size and field_of_view
 * shape the main projection, which end_inset_projection computes again from them instead of
 * restoring a saved one. Insets need the order begin_inset_projection, begin_inset_view for each
 * picture, end_inset_projection.
 */
#include "render/view.h"

#include "base/options.h"
#include "render/gl.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

constexpr double near_plane = 0.1;
constexpr double far_plane = 1000;
constexpr vec3 inset_eye_offset{0, -3, 0};

void load_perspective(float degrees, double aspect) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(degrees, aspect, near_plane, far_plane);
    // Model-view stays the current matrix; the push and pop around the insets rely on it.
    glMatrixMode(GL_MODELVIEW);
}

void load_window_projection() {
    load_perspective(field_of_view, static_cast<double>(window_width()) / window_height());
}

} // namespace

int window_width() {
    return std::max(option_value(opt::width), 1);
}

int window_height() {
    // At least 1, because the aspect ratio divides by it.
    return std::max(option_value(opt::height), 1);
}

void apply_fov(float degrees) {
    if (std::isfinite(degrees)) {
        field_of_view = degrees;
        load_window_projection();
    }
}

void load_look_at(const view_point& from) {
    // An eye on its target looks along y, and one straight above or below it has y up.
    const vec3 ahead = from.target == from.eye ? vec3{0, 1, 0} : from.target - from.eye;
    // An up vector parallel to the look would leave gluLookAt without a sideways axis.
    const vec3 up = ahead.x == 0 && ahead.y == 0 ? vec3{0, 1, 0} : vec3{0, 0, 1};
    const dvec3 eye = to_dvec3(from.eye);
    const dvec3 target = eye + to_dvec3(ahead);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(eye.x, eye.y, eye.z, target.x, target.y, target.z, up.x, up.y, up.z);
}

void begin_inset_projection() {
    glPushMatrix();
    load_perspective(default_field_of_view, 1);
}

void end_inset_projection() {
    load_window_projection();
    glPopMatrix();
    glViewport(0, 0, window_width(), window_height());
}

void begin_inset_view(const inset_area& area, vec3 target) {
    load_look_at({target + inset_eye_offset, target});
    // GL counts from the bottom of the window: at a height of 600, a bottom of 200 becomes y 400.
    glViewport(static_cast<GLint>(area.left),
               static_cast<GLint>(static_cast<float>(window_height()) - area.bottom),
               static_cast<GLsizei>(area.width), static_cast<GLsizei>(area.height));
    // The viewport does not limit glClear, so this is not confined to the inset's area. Colour is
    // kept, and the inset is drawn over it.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

} // namespace zv
