// Reading and changing the fighters: their bodies, joints and grips.

#include "script/api/api.h"

#include "base/checks.h"
#include "base/format.h"
#include "game/fighter/grips.h"
#include "game/fighter/joint_control.h"
#include "game/physics/bodies.h"
#include "game/physics/world_edit.h"
#include "game/rules/rule_lines.h"
#include "game/state/world_state.h"
#include "render/textures/player_textures.h"
#include "scene/hud/display_names.h"

#include <algorithm>

namespace zv {

namespace {

// Returns a reference into players, not a copy, so the setters below change the fighter of the
// match itself. The player is argument 1 in all functions that use this.
player& fighter_argument(const script_call& call) {
    return players[call.playerIndex(1)];
}

// Looks up the player before the body, so when both indices are wrong the player's error is the
// one reported.
dBodyID body_argument(const script_call& call) {
    const player& who = fighter_argument(call);
    return who.bodies[call.bodyIndex(2)];
}

// Gives the geom of the joint and not its hinge, so position and radius can be read without asking
// whether the hinge is still there.
dGeomID joint_geom_argument(const script_call& call) {
    const player& who = fighter_argument(call);
    return who.joint_geoms[call.jointIndex(2)];
}

// Counts only the textures that are loaded, not the slots of the set.
int count_loaded(std::span<const texture> textures) {
    return static_cast<int>(std::ranges::count_if(textures, &texture::isLoaded));
}

void get_player_info(script_call& call) {
    const player& who = fighter_argument(call);
    // The textures are kept outside the player and are found by the fighter's slot.
    const player_texture_set& textures = player_textures[who.slot];
    call.giveTable()
        .set("name", who.name)
        .set("injury", who.injury)
        .set("score", who.score)
        .set("num_textures", count_loaded(textures.bodies) + count_loaded(textures.joints));
}

void get_body_info(script_call& call) {
    // This and the joint version pass their own messages for a bad index, unlike the handlers that
    // go through fighter_argument.
    const player& who = players[call.playerIndex(1, "Player index out of range")];
    const int body = call.bodyIndex(2, "Body index out of range");
    // The matrix is read once, when the callback is created, and is carried inside it. The
    // callback then writes one entry for each element under the keys r0, r1, r2 and so on.
    const auto rotation = [elements = script_matrix(body_rotation(who.bodies[body]))](script_table table) {
        for (std::size_t i = 0; i < elements.size(); ++i) {
            table.set(tmp_sprintf("r%zu", i), elements[i]);
        }
    };
    // The name depends only on the body's index, while mod_name comes from the fighter's template.
    // Position, rotation and sides are read from the physics bodies and geoms, so they show the
    // present state and not the template's.
    call.giveTable()
        .set("name", body_name(body))
        .set("mod_name", template_of(who).bodies[body].name)
        .set("pos", body_position(who.bodies[body]))
        .set("rot", rotation)
        .set("sides", shape_of(who.body_geoms[body]).sides);
}

void get_joint_info(script_call& call) {
    const player& who = players[call.playerIndex(1, "Player index out of range")];
    const int joint = call.jointIndex(2, "Joint index out of range");
    // The state is read once, so that the number and the text shown for it cannot disagree. The
    // text depends on the joint as well, since the same state can read differently from joint to
    // joint.
    const motor_state state = joint_get_state(who, joint);
    call.giveTable()
        .set("state", static_cast<int>(state))
        .set("screen_state", joint_state_display_name(state, joint))
        .set("name", joint_name(joint))
        .set("mod_name", template_of(who).joints[joint].name);
}

// Scripts name a hand by its body index; hand_of_body turns that into the index that the grip code
// uses. The answer is the number 1 or 0 and not a bool, so a Lua script must compare it, because 0
// counts as true there.
void get_grip_info(script_call& call) {
    const player& who = fighter_argument(call);
    call.give(hand_will_grip(who, hand_of_body(call.handBody(2))) ? 1 : 0);
}

// The number of results depends on the hand. An empty one gives the single value -1. A holding one
// gives the player, kind and index of what is held, followed by the coordinates of the point where
// it is held.
void get_grip_lock(script_call& call) {
    constexpr int holds_nothing = -1;
    const player& who = fighter_argument(call);
    const int hand = hand_of_body(call.handBody(2));
    // A null result means that the hand holds nothing. The hold's joint is read only inside this
    // branch, where there is something to hold.
    if (const geom_info* held = held_geom_info(who, hand)) {
        call.give(held->player, static_cast<int>(held->kind), held->index);
        call.giveXyz(hinge_anchor(who.holds[hand].joint));
    } else {
        call.give(holds_nothing);
    }
}

void get_rpg_info(script_call& call) {
    const rpg_attributes& rpg = player_rpg[call.playerIndex(1)];
    // The keys differ from the field names: x, y and z are the three scales, and endurance is
    // dm_threshold. Scripts depend on the keys, so a renamed field must not change them.
    call.giveTable()
        .set("x", rpg.scale_a)
        .set("y", rpg.scale_b)
        .set("z", rpg.scale_c)
        .set("speed", rpg.speed)
        .set("endurance", rpg.dm_threshold)
        .set("strength", rpg.strength);
}

void get_joint_pos(script_call& call) {
    // Spreads the position into separate x, y and z results.
    call.giveXyz(geom_world_pos(joint_geom_argument(call)));
}

void get_joint_pos2(script_call& call) {
    // Reads the same position as get_joint_pos, but passes the vector whole to give instead of
    // spreading it.
    call.give(geom_world_pos(joint_geom_argument(call)));
}

void get_joint_radius(script_call& call) {
    // The radius of a joint's geom is kept in the x of its sides. Reading it from the geom means
    // that the result follows the geom and not the template.
    call.give(shape_of(joint_geom_argument(call)).sides.x);
}

// Asks for exactly one kind of break, so a dismembered joint answers false to the question about
// fractures, and the other way round.
template <break_kind kind>
void is_broken(script_call& call) {
    const player& who = fighter_argument(call);
    call.give(who.joints[call.jointIndex(2)].break_state == kind);
}

// The template argument is the function that reads the vector, so linear and angular velocity
// differ only in their rows of the table.
template <dvec3 (*read)(dBodyID)>
void get_body_vector(script_call& call) {
    call.giveXyz(read(body_argument(call)));
}

// Scripts give strength, speed and endurance in that order, whereas the struct starts with speed.
// Designated initializers must follow the order of the fields, so the three are read into named
// locals first, which keeps them from being mixed up.
void set_rpg(script_call& call) {
    const int fighter = call.playerIndex(1);
    const int strength = call.integer(2);
    const int speed = call.integer(3);
    const int endurance = call.integer(4);
    // The whole record is replaced, and it passes through rpg_within_limits first, so what
    // get_rpg_info returns later can differ from what the script asked for.
    player_rpg[fighter] = rpg_within_limits({.speed = speed,
                                             .dm_threshold = endurance,
                                             .strength = strength,
                                             .scale_a = call.integer(5),
                                             .scale_b = call.integer(6),
                                             .scale_c = call.integer(7)});
}

void set_joint_state(script_call& call) {
    const player& who = fighter_argument(call);
    const int joint = call.jointIndex(2);
    const auto state = static_cast<motor_state>(call.integer(3));
    // The two comparisons rely on forward being the first state and relax the last. A state added
    // outside that span would be refused here.
    if (state < motor_state::forward || state > motor_state::relax) {
        call.fail("invalid joint state");
    }
    // A broken joint is left as it is without an error, so a script may set all joints in a loop
    // without asking about each.
    if (!who.is_broken(joint)) {
        joint_set_state(who.slot, joint, state);
    }
}

void set_joint_radius(script_call& call) {
    player& who = fighter_argument(call);
    const int joint = call.jointIndex(2);
    const double radius = call.number(3);
    // Zero is refused along with negative numbers, and before the edit is tried. The edit can
    // still turn down a positive radius, which then fails the call through require.
    if (radius <= 0) {
        call.fail("invalid radius");
    }
    call.require(edit_joint_radius(who, joint, radius));
}

void set_joint_pos(script_call& call) {
    player& who = fighter_argument(call);
    const int joint = call.jointIndex(2);
    // The new position takes arguments 3 to 5, after the player and the joint.
    call.require(edit_joint_pos(who, joint, call.vector(3)));
}

// Position, sides and rotation are all three numbers after a player and a body, so one handler
// serves them and the template argument does the edit. An edit that returns false becomes an error
// in the script.
template <bool (*edit)(player&, int, dvec3)>
void edit_body(script_call& call) {
    player& who = fighter_argument(call);
    const int body = call.bodyIndex(2);
    call.require(edit(who, body, call.vector(3)));
}

// A negative side asks for no change.
bool edit_sides_unless_negative(player& who, int body, dvec3 sides) {
    // One negative side is enough: (-1, 2, 2) leaves all three as they are and still counts as
    // success, because the edit after the || is not reached. A zero is not negative and does go on
    // to edit_body_sides.
    return std::min({sides.x, sides.y, sides.z}) < 0 || edit_body_sides(who, body, sides);
}

// Any number other than zero means gripping. The hand is passed on as a body index here, without
// the conversion that get_grip_info makes.
void set_grip_info(script_call& call) {
    const int fighter = call.playerIndex(1);
    const int hand = call.handBody(2);
    const grip_state state = call.integer(3) != 0 ? grip_state::gripping : grip_state::released;
    // Under a rule that forbids gripping the call does nothing and reports no error. The arguments
    // have been read by then, so a bad index still fails under that rule.
    if (!current_rules.has_flag(rule_flag_no_grip)) {
        player_set_grip(fighter, hand, state);
    }
}

// Only leaves a mark in cut_pending; the break itself does not happen here. Right after
// dismember_joint, get_joint_dismember therefore still reads the old break_state. A second mark on
// the same unbroken joint replaces the first, so the last kind asked for counts.
template <break_kind kind>
void mark_for_break(script_call& call) {
    player& who = fighter_argument(call);
    const int joint = call.jointIndex(2);
    // A joint that is already broken is skipped silently, so no new break is left pending for it.
    if (!who.is_broken(joint)) {
        who.joints[joint].cut_pending = kind;
    }
}

// Force and torque share this handler, with the vector in arguments 3 to 5. A push that returns
// false fails the call.
template <bool (*push)(dBodyID, dvec3)>
void push_body(script_call& call) {
    const dBodyID body = body_argument(call);
    call.require(push(body, call.vector(3)));
}

// Every row needs a match and none needs a window, so these functions also work while no window is
// open. The counts are lower bounds, and extra arguments are let through. Where one handler
// template serves several rows, the row picks the behaviour: edit_body becomes a setter of
// position, sides or rotation by the function named there.
constexpr api_function functions[] = {
    {"get_player_info", get_player_info, needs::world, at_least(1),
     "Usage: get_player_info(integer player_index)\n"},
    {"get_body_info", get_body_info, needs::world, at_least(2),
     "Usage: body = get_body_info(integer player_index, integer body_index)\n"},
    {"get_joint_info", get_joint_info, needs::world, at_least(2),
     "Usage: get_joint_info(integer player_index, integer joint_index)\n"},
    {"get_grip_info", get_grip_info, needs::world, at_least(2),
     "Usage: get_grip_info( integer player_index, integer hand_id)\n"},
    {"get_grip_lock", get_grip_lock, needs::world, at_least(2),
     "Usage: get_grip_lock(integer player_index, integer hand_id)\n"},
    {"get_rpg_info", get_rpg_info, needs::world, at_least(1), "Usage: get_rpg_info(integer player)\n"},
    {"get_joint_pos", get_joint_pos, needs::world, at_least(2),
     "Usage: x, y, z = get_joint_pos(integer player_index, integer joint_index)\n"},
    {"get_joint_pos2", get_joint_pos2, needs::world, at_least(2),
     "Usage: get_joint_pos2(integer player_index, integer joint_index)\n"},
    {"get_joint_radius", get_joint_radius, needs::world, at_least(1),
     "Usage: get_joint_radius(integer player_index, integer joint_index)\n"},
    {"get_joint_dismember", is_broken<break_kind::dismembered>, needs::world, at_least(2),
     "Usage: bool dismembered = get_joint_dismember(integer player_index, integer joint_index)\n"},
    {"get_joint_fracture", is_broken<break_kind::fractured>, needs::world, at_least(2),
     "Usage: bool fractured = get_joint_fracture(integer player_index, integer joint_index)\n"},
    {"get_body_linear_vel", get_body_vector<body_linear_vel>, needs::world, at_least(2),
     "Usage: x, y, z = get_body_linear_vel( integer player, integer bodypart )\n"},
    {"get_body_angular_vel", get_body_vector<body_angular_vel>, needs::world, at_least(2),
     "Usage: x, y, z = get_body_angular_vel( integer player, integer bodypart )\n"},
    {"set_rpg", set_rpg, needs::world, at_least(4),
     "Usage: set_rpg(player, strength, speed, endurance, x, y, z)\n"},
    {"set_joint_state", set_joint_state, needs::world, at_least(3),
     "Usage: set_joint_state(integer player_index, integer joint_index, integer joint_state)\n"},
    {"set_joint_radius", set_joint_radius, needs::world, at_least(2),
     "Usage: set_joint_radius(integer player_index, integer joint_index, number radius)\n"},
    {"set_joint_pos", set_joint_pos, needs::world, at_least(5),
     "Usage: set_joint_pos(integer player_index, integer joint_index, number x, number y, number z)\n"},
    {"set_body_pos", edit_body<edit_body_pos>, needs::world, at_least(5),
     "Usage: set_body_pos(integer player_index, integer body_index, number x, number y, number z)\n"},
    {"set_body_sides", edit_body<edit_sides_unless_negative>, needs::world, at_least(5),
     "Usage: set_body_sides(integer player_index, integer body_index, number x, number y, number z)\n"},
    {"set_body_rotation", edit_body<edit_body_rotation>, needs::world, at_least(5),
     "Usage: set_body_rotation(integer player_index, integer body_index, number x, number y, number z)\n"},
    {"set_grip_info", set_grip_info, needs::world, at_least(3),
     "Usage: set_grip_info( integer player_index, integer hand_id, integer grip_state)\n"},
    {"dismember_joint", mark_for_break<break_kind::dismembered>, needs::world, at_least(2),
     "Usage: dismember_joint(integer player_index, integer joint_index)\n"},
    {"fracture_joint", mark_for_break<break_kind::fractured>, needs::world, at_least(2),
     "Usage: fracture_joint(integer player_index, integer joint_index)\n"},
    {"set_body_force", push_body<add_body_force>, needs::world, at_least(5),
     "Usage, set_body_force( integer player, integer bodypart, number x, number y, number z )\n"},
    {"set_body_torque", push_body<add_body_torque>, needs::world, at_least(5),
     "Usage, set_body_torque( integer player, integer bodypart, number x, number y, number z )\n"},
};

} // namespace

api_group fighter_api() {
    return functions;
}

} // namespace zv
