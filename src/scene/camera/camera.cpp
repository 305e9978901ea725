/*
 * Converts between the angles and distances in camera_state and the eye and target in view. The
 * place_ functions go from camera_state to view, while camera_look_at and camera_move_eye change
 * view and derive yaw and pitch from it. Yaw has two meanings: on the orbit it is counted from +x
 * towards +y and gives the eye's side of the target, but in heading it is counted from +y towards
 * +x.
 */
#include "scene/camera/camera.h"

#include "game/physics/geoms.h"
#include "game/state/player.h"
#include "scene/camera/placement.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

constexpr float half_turn_degrees = full_turn_degrees / 2;
constexpr float quarter_turn_degrees = full_turn_degrees / 4;

// What the shop camera circles, and how far aside it looks per unit of distance.
vec3 shop_anchor;
float shop_side_offset = 0;

float full_circle_degrees(float angle) {
    // Takes radians and gives degrees: minus a quarter turn becomes 270.
    return angle < 0 ? degrees(angle) + full_turn_degrees : degrees(angle);
}

// The heading of a direction, from -90 up to 270 degrees; 0 straight up or down.
float yaw_toward(vec3 direction) {
    // Avoids dividing by zero below; a look along -x gives -90.
    if (direction.y == 0) {
        return direction.x == 0 ? 0 : std::copysign(quarter_turn_degrees, direction.x);
    }
    const float yaw = degrees(std::atan(direction.x / direction.y));
    // The arctangent sees only the ratio, which is the same for opposite directions. For x 1 and y
    // -1 it gives -45, and the half turn corrects that to 135.
    return direction.y < 0 ? yaw + half_turn_degrees : yaw;
}

void aim_at_target() {
    const vec3 direction = (view.target - view.eye).normalized();
    camera_state.yaw = yaw_toward(direction);
    // Rounding can leave z slightly beyond 1, where asin would give not-a-number.
    camera_state.pitch = degrees(std::asin(std::clamp(direction.z, -1.0f, 1.0f)));
}

} // namespace

vec3 heading(float yaw) {
    return {std::sin(radians(yaw)), std::cos(radians(yaw)), 0};
}

vec3 camera_direction() {
    const float pitch = radians(camera_state.pitch);
    return heading(camera_state.yaw) * std::cos(pitch) + vec3{0, 0, std::sin(pitch)};
}

void place_on_orbit() {
    // The distance is measured level, from the target to the point below or above the eye; height
    // is set apart from it.
    camera_set_distance(camera_state.distance);
    view.eye.z = camera_state.base_height + camera_state.height_offset;
}

void place_free() {
    // The eye is raised before the target is derived from it, so the view direction survives the
    // limit.
    view.eye.z = std::max(view.eye.z, lowest_camera_height);
    view.target = view.eye + camera_direction();
}

void place_orbital() {
    // The target stays and the eye backs away from it, so a positive pitch puts the eye below the
    // target.
    view.eye = view.target - camera_direction() * camera_state.distance;
}

void place_shop() {
    const camera_record& camera = camera_state;
    const vec3 centre{shop_anchor.x, shop_anchor.y, camera.base_height + camera.height_offset};
    view.eye = centre + heading(camera.yaw) * (camera.distance * std::cos(radians(camera.pitch)));
    // The target lies square to the line from centre to eye. With a pitch of 0, a distance of 5
    // and an angle of 45, it is 5 to the side, which turns the look 45 degrees off the centre.
    view.target = centre + heading(camera.yaw + 90) * (camera.distance * shop_side_offset);
}

void camera_set_eye(vec3 eye) {
    view.eye = eye;
    camera_state.base_height = eye.z;
}

void camera_set_target(vec3 target) {
    view.target = target;
    place_on_orbit();
}

void camera_set_distance(float distance) {
    camera_state.distance = distance;
    view.eye.x = view.target.x + distance * std::cos(radians(camera_state.yaw));
    view.eye.y = view.target.y + distance * std::sin(radians(camera_state.yaw));
}

void camera_set_view(float yaw, float height_offset, float distance) {
    camera_state.yaw = yaw;
    camera_state.height_offset = height_offset;
    camera_state.distance = distance;
}

void camera_look_at(vec3 target) {
    view.target = target;
    aim_at_target();
}

void camera_move_eye(vec3 eye) {
    view.eye = eye;
    aim_at_target();
}

void camera_face_target() {
    constexpr float standing_eye_height = 1.69f;
    const vec3 outwards = view.eye - view.target;
    // An eye at 0 -4 from the target gets yaw 270, and the orbit puts it back on that side, at the
    // stored distance.
    camera_state.yaw = full_circle_degrees(std::atan2(outwards.y, outwards.x));
    camera_state.base_height = standing_eye_height;
    camera_state.height_offset = 0;
    place_on_orbit();
}

void camera_setup_zorvshop(float angle) {
    constexpr float opening_yaw = 150;
    constexpr float opening_distance = 5;
    // The chest position is taken once, so place_shop goes on circling this point even when the
    // player moves.
    shop_anchor = to_vec3(geom_world_pos(players[0].joint_geoms[joint_chest]));
    shop_side_offset = std::tan(radians(angle));
    camera_set_view(opening_yaw, 0, opening_distance);
    place_shop();
}

} // namespace zv
