/*
 * Stands fighters up by moving their stored stance to a starting spot and then turning them.
 * place_players_engage takes the spot from the rules, either custom or face to face. apply_stance
 * sets each body from the stance rather than from where it lies, so repeated placing does not add
 * up; rotate_player works on the present poses and therefore has to come second.
 */
#include "game/fighter/placement.h"

#include "game/physics/bodies.h"
#include "game/rules/rule_values.h"
#include "game/state/file_precision.h"
#include "game/state/world_state.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

constexpr double half_turn = 180;
constexpr double metres_per_unit = 0.01;

// Far enough for any fight, and well within what the physics can take.
constexpr double max_offset = 1e5;

// Where a fighter starts.
struct engage_spot {
    dvec3 offset;
    double angle = 0; // degrees
};

engage_spot custom_spot(int fighter) {
    return {rule_as_in_file(current_rules.engage_pos[fighter]),
            static_cast<double>(current_rules.engage_rot[fighter].back())};
}

engage_spot face_to_face_spot(int fighter) {
    const game_rules& rules = current_rules;
    // Each fighter stands half the distance from y = 0: a distance of 100 puts the first at y =
    // 0.5 and the second at y = -0.5, turned a further 180 degrees to face it. An engageheight of
    // 1 leaves the stance at its own height.
    const double y = rules.engagedistance * metres_per_unit / 2;
    const double z = (rules.engageheight - 1.0) * metres_per_unit;
    return {{0, fighter == 0 ? y : -y, z}, rules.engagerotation + fighter * half_turn};
}

} // namespace

void rotate_player(const player& who, double angle_in_degrees) {
    const double angle = radians(angle_in_degrees);
    // A quaternion takes half the angle, real part first: 180 degrees gives a real part of 0 and a
    // z of 1.
    const dquat turn{std::cos(angle / 2), 0, 0, std::sin(angle / 2)};
    const dvec3 head = body_position(who.bodies[body_head]);
    for (dBodyID body : who.bodies) {
        set_body_pose(body, {rotate_point_about_z(head, body_position(body), angle),
                             combined_rotation(body_quaternion(body), turn)});
    }
}

void apply_stance(const player& who, dvec3 offset) {
    for (int axis = 0; axis < 3; ++axis) {
        offset[axis] = std::clamp(offset[axis], -max_offset, max_offset);
    }
    // Cancels the stomach's own y, so that the stomach lands on the wanted one: for a target of
    // 0.5 and a stance y of -0.2 the bodies move by 0.7. Done after the clamp, which thus bounds
    // the spot asked for.
    offset.y -= who.stance[body_stomach].position.y;
    for (int body = 0; body < body_count; ++body) {
        set_body_pose(who.bodies[body], {who.stance[body].position + offset, who.stance[body].rotation});
        bring_to_rest(who.bodies[body]);
    }
}

void place_players_engage() {
    // Has to come before the spots are worked out, as they read the same rules.
    rules_settle_engage(current_rules);
    for (const player& who : fighters()) {
        const engage_spot spot =
            current_rules.custom_engage ? custom_spot(who.slot) : face_to_face_spot(who.slot);
        apply_stance(who, spot.offset);
        if (spot.angle != 0) {
            rotate_player(who, spot.angle);
        }
    }
}

} // namespace zv
