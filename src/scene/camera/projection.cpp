/*
 * Converts between world points and window pixels with the matrices and viewport of OpenGL.
 * keep_drawn_view stores a copy while the 3-D view's transforms are in force, and both directions
 * of the conversion read that copy. Without one they ask OpenGL for its current state, so a
 * context must then be current. The functions for bodies, labels and joints only look up a world
 * position and pass it to project_to_screen.
 */
#include "scene/camera/projection.h"

#include "game/physics/bodies.h"
#include "game/physics/geoms.h"
#include "game/state/player.h"
#include "game/state/world_state.h"
#include "render/gl.h"

#include <array>

namespace zv {

namespace {

struct gl_transforms {
    std::array<GLdouble, 16> model_view{};
    std::array<GLdouble, 16> projection{};
    std::array<GLint, 4> viewport{};

    int height() const { return viewport[3]; }
};

// Those of the last 3-D view drawn, so that every caller sees the world as the user does.
std::optional<gl_transforms> drawn_view;

gl_transforms current_transforms() {
    gl_transforms current;
    glGetDoublev(GL_MODELVIEW_MATRIX, current.model_view.data());
    glGetDoublev(GL_PROJECTION_MATRIX, current.projection.data());
    glGetIntegerv(GL_VIEWPORT, current.viewport.data());
    return current;
}

gl_transforms view_transforms() {
    return drawn_view ? *drawn_view : current_transforms();
}

} // namespace

void keep_drawn_view() {
    drawn_view = current_transforms();
}

void forget_drawn_view() {
    drawn_view.reset();
}

dvec3 project_to_screen(dvec3 point) {
    const gl_transforms gl = view_transforms();
    dvec3 seen;
    gluProject(point.x, point.y, point.z, gl.model_view.data(), gl.projection.data(), gl.viewport.data(),
               &seen.x, &seen.y, &seen.z);
    // OpenGL counts y from the bottom and the window from the top: with a height of 600, 450
    // becomes 150.
    seen.y = gl.height() - seen.y;
    return seen;
}

mouse_ray unproject_mouse(int x, int y) {
    const gl_transforms gl = view_transforms();
    // Depth 0 lies on the near clipping plane and 1 on the far one, so the two points span the
    // visible part of the line.
    const auto at_depth = [&](double depth) {
        dvec3 point;
        // Rows are numbered from 0, hence the extra 1: with a height of 600, row 0 becomes 599 and
        // row 599 becomes 0.
        gluUnProject(x, gl.height() - y - 1, depth, gl.model_view.data(), gl.projection.data(),
                     gl.viewport.data(), &point.x, &point.y, &point.z);
        return point;
    };
    return {at_depth(0), at_depth(1)};
}

dvec3 project_body(int player_index, int body) {
    return project_to_screen(body_position(players[player_index].bodies[body]));
}

dvec3 project_body_label(int player_index, int body) {
    constexpr dvec3 raised{0, 0, 0.5};
    return project_to_screen(body_position(players[player_index].bodies[body]) + raised);
}

// The joint's sphere sits on the anchor, and unlike the hinge it is still there when the joint is torn off.
dvec3 project_joint(int player_index, int joint) {
    return project_to_screen(geom_world_pos(players[player_index].joint_geoms[joint]));
}

std::optional<dvec3> project_selected_joint() {
    if (game.selected_player == no_player || game.selected_joint == no_joint) {
        return std::nullopt;
    }
    return project_joint(game.selected_player, game.selected_joint);
}

} // namespace zv
