// Placing the camera, and finding points of the world in the window.

#include "script/api/api.h"

#include "app/input/input_state.h"
#include "base/checks.h"
#include "base/options.h"
#include "game/physics/bodies.h"
#include "game/state/player.h"
#include "scene/camera/camera.h"
#include "scene/camera/controls.h"
#include "scene/camera/projection.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

// The nested "other" table is filled by a callback that receives it, and carries the distance and
// the yaw under the names "hyp" and "angle".
void get_camera_info(script_call& call) {
    call.giveTable()
        .set("pos", to_dvec3(camera_get_eye()))
        .set("lookat", to_dvec3(camera_get_target()))
        .set("other", [](script_table other) {
            other.set("hyp", camera_state.distance).set("angle", camera_state.yaw);
        });
}

// The vector starts at argument 1 and so takes up the three numbers that the row demands.
void set_camera_pos(script_call& call) {
    camera_set_eye(call.vectorOrZero(1));
}

void set_camera_lookat(script_call& call) {
    camera_set_target(call.vectorOrZero(1));
}

// Nudges the camera towards the allowed range instead of jumping there, so a script has to call it
// again and again, for example once per frame. Each call covers a hundredth of the gap plus the
// optional speed: at distance 2 with a nearest of 5 and no speed, the result is 2 + 3 * 0.01 =
// 2.03. Inside the range nothing changes.
void set_camera_range(script_call& call) {
    constexpr float easing = 0.01f;
    const float nearest = call.real(1);
    const float farthest = call.real(2);
    // The speed is a fixed step on top of the easing. Without it the steps shrink along with the
    // gap, and the camera creeps up to the limit.
    const float speed = call.has(3) ? call.real(3) : 0;
    const float distance = camera_state.distance;
    if (distance < nearest) {
        camera_set_distance(distance + speed + (nearest - distance) * easing);
    } else if (distance > farthest) {
        camera_set_distance(distance - speed - (distance - farthest) * easing);
    }
}

void set_camera_angle(script_call& call) {
    const float angle = call.real(1);
    // An angle past one end lands on the opposite end, so a script that adds small steps keeps
    // going round. The excess is dropped: slightly below zero becomes a full turn, and slightly
    // above a full turn becomes zero.
    camera_state.yaw = angle < 0 ? full_turn_degrees : angle > full_turn_degrees ? 0 : angle;
}

// One handler body serves both the enabling and the disabling row; the template argument is the
// value stored.
template <bool allowed>
void allow_camera_movement(script_call&) {
    camera_movement = allowed;
}

// Moves yaw, height and distance by the given share of the way to their defaults. A share of 0
// keeps the view, 1 restores it fully, and 0.5 takes a yaw that is 40 away from the default to 20
// away. Repeated calls with 0.5 halve what is left each time.
void reset_camera(script_call& call) {
    // Clamping keeps std::lerp between the current value and the default; a share above 1 would
    // carry the view beyond it.
    const auto share = static_cast<float>(std::clamp(call.numberOrZero(1), 0.0, 1.0));
    // The default mode is chosen first, so the values blended below are those that hold after the
    // switch.
    camera_use_default_mode();
    camera_set_view(std::lerp(camera_state.yaw, default_camera_yaw, share),
                    std::lerp(camera_state.height_offset, default_camera_height, share),
                    std::lerp(camera_state.distance, default_camera_distance, share));
}

void start_zorvshop_camera(script_call& call) {
    const auto angle = static_cast<float>(call.numberOrZero(1));
    // The mode is set before the setup call, which therefore already runs in shop mode.
    camera_state.mode = camera_mode::shop;
    camera_setup_zorvshop(angle);
}

void set_fov(script_call& call) {
    apply_fov(static_cast<float>(call.numberOrZero(1)));
}

// A torn joint has no hinge left to hold an anchor; its sphere stays where the anchor was.
void get_joint_screen_pos(script_call& call) {
    const int fighter = call.playerIndex(1);
    const int joint = call.jointIndex(2);
    const player& who = players[fighter];
    // Only a dismembered joint takes the way through its sphere. A fractured one still has its
    // hinge and is read like a whole one.
    call.giveXyz(who.joints[joint].break_state == break_kind::dismembered
                     ? project_joint(fighter, joint)
                     : project_to_screen(hinge_anchor(who.hinges[joint])));
}

void get_body_screen_pos(script_call& call) {
    const int fighter = call.playerIndex(1);
    call.giveXyz(project_body(fighter, call.bodyIndex(2)));
}

void get_screen_pos(script_call& call) {
    // The projection yields doubles, and a plain cast of one that does not fit an int is
    // undefined, hence the saturating conversion of all three.
    const dvec3 point = project_to_screen(call.vector(1));
    call.give(saturate_to_int(point.x), saturate_to_int(point.y), saturate_to_int(point.z));
}

void get_window_size(script_call& call) {
    // The size comes from the options and not from the window, so this also answers before a
    // window is open.
    call.give(option_value(opt::width), option_value(opt::height));
}

// A row that stops after the handler needs nothing and accepts any number of arguments. The rows
// that project a point ask for the window, while those that merely store camera values can run
// from the start-up script.
constexpr api_function functions[] = {
    {"get_camera_info", get_camera_info},
    {"set_camera_pos", set_camera_pos, needs::nothing, at_least(3),
     "Usage: set_camera_pos(number pos_x, number pos_y, number pos_z)\n"},
    {"set_camera_lookat", set_camera_lookat, needs::nothing, at_least(3),
     "Usage: set_camera_lookat(number pos_x, number pos_y, number pos_z)\n"},
    {"set_camera_range", set_camera_range, needs::nothing, at_least(2),
     "Usage: set_camera_range(number min, number max, number optional_additional_speed)\n"},
    {"set_camera_angle", set_camera_angle, needs::nothing, exactly(1),
     "Usage: set_camera_angle(number angle)\n"},
    {"enable_camera_movement", allow_camera_movement<true>},
    {"disable_camera_movement", allow_camera_movement<false>},
    {"reset_camera", reset_camera, needs::window, at_least(1), "Usage: reset_camera(number factor)\n"},
    {"start_zorvshop_camera", start_zorvshop_camera, needs::world, at_least(1),
     "Usage: reset_camera(number angle)\n"},
    {"set_fov", set_fov, needs::window, at_least(1), "Usage: set_fov(integer deg)\n"},
    {"get_joint_screen_pos", get_joint_screen_pos, needs::window, at_least(2),
     "Usage: x, y, z = get_joint_screen_pos(integer player_index, integer joint_index)\n"},
    {"get_body_screen_pos", get_body_screen_pos, needs::window, at_least(2),
     "Usage: x, y, z = get_body_screen_pos(integer player_index, integer body_index)\n"},
    {"get_screen_pos", get_screen_pos, needs::window, at_least(2),
     "Usage: x,y,z = get_screen_pos(number x, number y, number z)\n"},
    {"get_window_size", get_window_size},
};

} // namespace

api_group camera_api() {
    // The table has static storage, so the span returned here stays valid for the whole run.
    return functions;
}

} // namespace zv
