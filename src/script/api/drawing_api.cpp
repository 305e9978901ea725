// Drawing from the draw2d and draw3d hooks.

#include "script/api/api.h"

#include "game/physics/bodies.h"
#include "game/state/ground_impacts.h"
#include "game/state/world_state.h"
#include "render/draw_color.h"
#include "render/fixed/flat_shapes.h"
#include "render/textures/texture_slots.h"
#include "scene/hud/hud_text.h"
#include "scene/primitives/primitives.h"
#include "scene/text/fonts.h"
#include "scene/text/text.h"
#include "scene/world/template_ragdoll.h"

#include <ode/rotation.h>

namespace zv {

namespace {

// How a shape's turn is given, after its position and measures.
enum class turn { none, degrees, matrix };

// Scripts give angles in degrees, whereas ODE expects radians, so each is converted before the
// matrix is built.
mat34 rotation_from_degrees(dvec3 angles) {
    mat34 rotation;
    dRFromEulerAngles(rotation.data(), radians(angles.x), radians(angles.y), radians(angles.z));
    return rotation;
}

// Builds the pose from the position in arguments 1 to 3 and a turn that starts at turn_argument.
// Degrees are optional: draw_box passes 7 here, so a call with 6 arguments keeps the default
// rotation and one with 9 reads its angles from 7 to 9.
physics_pose pose_argument(const script_call& call, turn given_as, int turn_argument) {
    physics_pose pose{call.vector(1)};
    // A matrix is asked for whatever the argument count, so it is call.rotation that has to deal
    // with a table that was left out.
    if (given_as == turn::matrix) {
        pose.rotation = call.rotation(turn_argument);
    } else if (given_as == turn::degrees && call.argumentCount() >= turn_argument) {
        pose.rotation = rotation_from_degrees(call.vector(turn_argument));
    }
    return pose;
}

// A font that was left out means the small one, while a font that is given must be a valid index
// or the call fails.
int font_argument(const script_call& call, int n) {
    return call.has(n) ? call.index(n, font_count, "font index out of range") : font_small;
}

// Any number other than zero means additive, negative ones included.
blending blend_argument(const script_call& call, int n) {
    return call.integer(n) != 0 ? blending::additive : blending::normal;
}

// The inner and outer radius, slices, loops, start and sweep, from argument n on.
disk_sector sector_argument(const script_call& call, int n) {
    // Reads six arguments in a row. With n = 3, as draw_disk has it, the radii are 3 and 4, slices
    // 5, loops 6, start 7 and sweep 8, which leaves 9 for the blending. Adding a field here shifts
    // the blend argument of both callers.
    return {.radii = {call.real(n), call.real(n + 1)},
            .slices = call.integer(n + 2),
            .loops = call.integer(n + 3),
            .start = call.real(n + 4),
            .sweep = call.real(n + 5)};
}

void set_color(script_call& call) {
    set_color_rgba({call.real(1), call.real(2), call.real(3), call.real(4)});
}

// Without a texture argument this fills a plain rectangle; with one it draws that picture.
void draw_quad(script_call& call) {
    const auto [x, y, width, height] = std::array{call.real(1), call.real(2), call.real(3), call.real(4)};
    if (!call.has(5)) {
        // The plain rectangle wants two corners, the picture a corner and a size. For x = 10 and
        // width = 50 the right edge passed here is 60, while drawRect is given the 50 itself.
        draw_rect_2d(x, y, x + width, y + height);
    } else if (const texture* picture = script_textures.get(call.integer(5))) {
        picture->drawRect(x, y, width, height);
    }
}

void draw_disk(script_call& call) {
    // The sector takes arguments 3 to 8, so the blending is argument 9.
    draw_partial_disk_2d(call.real(1), call.real(2), sector_argument(call, 3), blend_argument(call, 9));
}

void draw_disk_3d(script_call& call) {
    // The third coordinate moves everything after it along by one compared with the flat disk: the
    // radii start at 4 and the blending is argument 10.
    draw_prim_disk(to_vec3(call.vector(1)), sector_argument(call, 4).radii, blend_argument(call, 10));
}

// Serves every text function that takes an x and a y; the template argument decides how the text
// is aligned to that point. Scripts pass the text first and the font last, and the draw functions
// want the reverse.
template <void (*draw)(int, float, float, std::string_view)>
void draw_placed_text(script_call& call) {
    draw(font_argument(call, 4), call.real(2), call.real(3), call.text(1));
}

// There is no x to give, so y is argument 2 and the optional font moves up to 3.
void draw_centered_text(script_call& call) {
    text_draw_centered(font_argument(call, 3), call.real(2), call.text(1));
}

void draw_boxed_text(script_call& call) {
    // The five numbers are x, y, box width, box height and line height. The font comes after them
    // as argument 7 so that it can be left out.
    draw_boxed_text_utf8(call.text(1), font_argument(call, 7),
                         {call.real(2), call.real(3), call.real(4), call.real(5), call.real(6)});
}

// The way the turn is given is a template argument, so the plain and the matrix version share this
// body. The radius is argument 4, and a turn would start at 5.
template <turn given_as>
void draw_sphere(script_call& call) {
    draw_prim_sphere_d(pose_argument(call, given_as, 5), call.number(4));
}

// The sides take arguments 4 to 6, so a turn starts at 7: three angles for draw_box, one table for
// draw_box_m.
template <turn given_as>
void draw_box(script_call& call) {
    draw_prim_box_d(pose_argument(call, given_as, 7), call.vector(4));
}

// Two measures, height and then radius, sit at 4 and 5, which puts the turn at 6.
template <turn given_as>
void draw_capsule(script_call& call) {
    draw_prim_capsule_d(pose_argument(call, given_as, 6), call.number(4), call.number(5));
}

void draw_zorv(script_call& call) {
    // The vector is not a position here: its three parts are the scale factors of the ragdoll.
    const vec3 scale = to_vec3(call.vector(1));
    draw_scaled_ragdoll(scale.x, scale.y, scale.z);
}

// Makes an impact under the fighter's chest without the fighter having touched the ground. It
// changes the match's state and draws nothing itself, which is why its row asks for a world and
// not for a window.
void draw_ground_impact(script_call& call) {
    const int fighter = call.playerIndex(1);
    const dvec3 chest = body_position(players[fighter].bodies[body_chest]);
    // The order matters: the old impacts are reset first, then the point is stored, and only then
    // is the impact set. set_ground_impact is given just the fighter's number, so the point has to
    // be in world.dq_pos by then.
    reset_ground_impacts();
    // The height is set to zero to bring the point down to the floor. Whatever point was stored
    // for this fighter is overwritten.
    world.dq_pos[fighter] = {chest.x, chest.y, 0};
    set_ground_impact(fighter);
}

// Rows with an optional turn use either, so a half-given one is refused: draw_box accepts 6 or 9
// arguments, but not 7 or 8. An optional font or texture is covered by at_least instead, which
// lets extra arguments through. A handler reads its arguments by position, so a count here must
// change together with the handler.
constexpr api_function functions[] = {
    {"set_color", set_color, needs::window, at_least(4),
     "Usage: set_color(number red, number green, number blue, number alpha)\n"},
    {"draw_quad", draw_quad, needs::window, at_least(4),
     "Usage: draw_quad(number pos_x, number pos_y, number width, number height [, integer texture_id])\n"},
    {"draw_disk", draw_disk, needs::window, at_least(9),
     "Usage: draw_disk(number pos_x, number pos_y, number inner, number outer, integer slices, integer loops, number start, number sweep, integer blend)\n"},
    {"draw_disk_3d", draw_disk_3d, needs::window, at_least(10),
     "Usage: draw_disk_3d(number pos_x, number pos_y, number pos_z, number inner, number outer, integer slices, integer loops, number start, number sweep, integer blend)\n"},
    {"draw_text", draw_placed_text<text_draw>, needs::window, at_least(3),
     "Usage: draw_text(string text, number pos_x, number pos_y [, integer font_type])\n"},
    {"draw_right_text", draw_placed_text<text_draw_right>, needs::window, at_least(3),
     "Usage: draw_right_text(string text, number pos_x, number pos_y [, integer font_type])\n"},
    {"draw_centered_text", draw_centered_text, needs::window, at_least(2),
     "Usage: draw_centered_text(string text, number pos_y [, integer font_type])\n"},
    {"draw_boxed_text", draw_boxed_text, needs::window, at_least(6),
     "Usage: draw_boxed_text(string text, number pos_x, number pos_y, number box_width, number box_height, number line_height, [, integer font_type])\n"},
    {"draw_sphere", draw_sphere<turn::none>, needs::window, at_least(4),
     "Usage: draw_sphere( number pos_x, number pos_y, number pos_z, number radius)\n"},
    {"draw_sphere_m", draw_sphere<turn::matrix>, needs::window, either(4, 5),
     "Usage: draw_sphere_m( number pos_x, number pos_y, number pos_z, number radius, table matrix_rot)\n"},
    {"draw_box", draw_box<turn::degrees>, needs::window, either(6, 9),
     "Usage: draw_box( number pos_x, number pos_y, number pos_z, number size_x, number size_y, number size_z, number rotation_x, rotation_y, rotation_z)\n"},
    {"draw_box_m", draw_box<turn::matrix>, needs::window, either(6, 7),
     "Usage: draw_box_m( number pos_x, number pos_y, number pos_z, number size_x, number size_y, number size_z, table matrix_rot)\n"},
    {"draw_capsule", draw_capsule<turn::degrees>, needs::window, either(5, 8),
     "Usage: draw_capsule( number pos_x, number pos_y, number pos_z, number height, number radius, number rotation_x, rotation_y, rotation_z)\n"},
    {"draw_capsule_m", draw_capsule<turn::matrix>, needs::window, either(5, 6),
     "Usage: draw_capsule_m( number pos_x, number pos_y, number pos_z, number height, number radius, table matrix_rot)\n"},
    {"draw_zorv", draw_zorv, needs::window},
    {"draw_ground_impact", draw_ground_impact, needs::world, at_least(1),
     "Usage: draw_ground_impact(integer player_index)\n"},
};

} // namespace

api_group drawing_api() {
    return functions;
}

} // namespace zv
