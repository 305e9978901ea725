/*
 * Builds ragdolls from the fighter tables and returns them to their starting condition.
 * create_player makes the bodies first and then the spheres and hinges, since a sphere hangs on
 * its carrier's body; the hinges stay unattached until reset_players. A reset goes from grips
 * through records and bodies to joints, and relies on the stance stored at creation. detach_hinge
 * and set_fracture_stops change masks, attachments and stops, which the next reset puts back.
 */
#include "game/fighter/ragdoll.h"

#include "game/fighter/grips.h"
#include "game/physics/bodies.h"
#include "game/physics/engine.h"
#include "game/physics/physics_params.h"
#include "game/state/world_state.h"

#include <ode/collision.h>

#include <optional>

namespace zv {
namespace {

constexpr double hinge_softness = 0.5;

collision_space space_of(const player& who) {
    return who.is_ghost ? collision_space::ghost : collision_space::main;
}

// A ragdoll collides with its opponent and with objects, but not with itself.
collide_bits own_bits(const player& who) {
    const unsigned own = collide_fighter(fighter_of(who));
    return {own, (collide_all_fighters & ~own) | collide_object | collide_static_object};
}

// Hands and feet also hit their own fighter. Most bodies leave the ground to the joints' spheres.
collide_bits body_bits(const player& who, int body) {
    collide_bits bits = own_bits(who);
    if (is_hand_or_foot(body)) {
        // ODE lets two geoms collide when the category of either is in the mask of the other. The
        // parts of a fighter have its opponent in their mask, so a hand that also carries the
        // opponent's category meets its own arm. This has to precede the ground bit below, or
        // hands and feet would count as ground themselves.
        bits.category |= bits.mask;
    }
    // Read from the default fighter's tables, not from the player's own.
    if (default_fighter().bodies[body].ground) {
        bits.mask |= collide_ground;
    }
    return bits;
}

collide_bits joint_bits(const player& who) {
    const collide_bits bits = own_bits(who);
    return {bits.category, bits.mask | collide_ground};
}

// Where the tables' origin lies. A second fighter with tables of its own is built a little higher.
dvec3 build_offset(const player& who) {
    constexpr dvec3 first{0, 0, -0.05};
    constexpr dvec3 second{0, -1, 0};
    return fighter_of(who) == 0 || active_mod_world.shared_tables ? first : second;
}

// The joint about which a mod turns a body: the first one it carries, or a foot's ankle.
std::optional<int> pivot_joint(int body) {
    if (body == body_r_foot || body == body_l_foot) {
        return body_joint_index(body);
    }
    for (int joint = 0; joint < joint_count; ++joint) {
        if (joint_carrier(joint) == body) {
            return joint;
        }
    }
    return std::nullopt;
}

// Without a pivot joint the row's rotation is ignored.
body_pose stance_pose(const player& who, int body) {
    const fighter_template& tables = template_of(who);
    const body_template& row = tables.bodies[body];
    body_pose pose{to_dvec3(row.pos)};
    if (const std::optional<int> joint = pivot_joint(body); joint && row.rot != vec3{}) {
        const dvec3 pivot = to_dvec3(tables.joints[*joint].anchor);
        pose.rotation = rotation_from_euler(to_dvec3(row.rot));
        // Swings the centre about the pivot: with the pivot at x = 1 and the centre at x = 1.5, a
        // quarter turn from x towards y puts the centre at (1, 0.5). Both are still in table
        // coordinates here, which is why the build offset is added last.
        pose.position = pivot + rotated(pose.position - pivot, pose.rotation);
    }
    pose.position += build_offset(who);
    return pose;
}

dGeomID create_part_geom(const player& who, const geom_shape& shape, geom_info info, collide_bits bits) {
    info.player = who.slot;
    info.friction = physics_params::part_friction;
    info.bounce = physics_params::part_bounce;
    dGeomID geom = create_geom(shape);
    // The body named in info must exist by now. A sphere may hang on any carrier, so create_bodies
    // has to finish before create_joints starts.
    dGeomSetBody(geom, who.bodies[info.body]);
    add_geom(space_of(who), geom, add_geom_info(info), bits);
    return geom;
}

void create_bodies(player& who) {
    for (int body = 0; body < body_count; ++body) {
        const body_template& row = template_of(who).bodies[body];
        who.stance[body] = stance_pose(who, body);
        who.bodies[body] = create_body();
        set_body_pose(who.bodies[body], who.stance[body]);
        who.body_geoms[body] = create_part_geom(
            who, {row.shape, to_dvec3(row.sides)},
            {.kind = geom_kind::body, .body = body, .joint = body_joint_index(body), .part = body},
            body_bits(who, body));
    }
}

// A body that a mod turns turns about its first joint, whose sphere stays on the hinge. The spheres of
// its other joints keep their offset from the body as the tables give it, and so turn with it.
void place_sphere(player& who, int joint) {
    dGeomID sphere = who.joint_geoms[joint];
    const int carrier = joint_carrier(joint);
    const dvec3 anchor = to_dvec3(template_of(who).joints[joint].anchor) + build_offset(who);
    // ODE works out this offset from the body's present pose, so the carrier must already be in
    // its stance.
    dGeomSetOffsetWorldPosition(sphere, anchor.x, anchor.y, anchor.z);
    const bool turned = template_of(who).bodies[carrier].rot != vec3{};
    if (turned && pivot_joint(carrier) != joint) {
        const dvec3 offset = anchor - who.stance[carrier].position;
        // This offset is in the body's own frame, so the body's rotation swings the sphere off the
        // hinge. With an offset of (0.1, 0, 0) and a quarter turn from x to y, the sphere lies at
        // (0, 0.1, 0) from the body and the shift is (-0.1, 0.1, 0). reset_joints subtracts the
        // shift to find the hinge's anchor again.
        dGeomSetOffsetPosition(sphere, offset.x, offset.y, offset.z);
        who.sphere_shift[joint] = geom_world_pos(sphere) - anchor;
    }
}

void create_joints(player& who) {
    for (int joint = 0; joint < joint_count; ++joint) {
        const joint_template& row = template_of(who).joints[joint];
        who.joint_geoms[joint] = create_part_geom(who, {shape_kind::sphere, {row.radius}},
                                                  {.kind = geom_kind::joint,
                                                   .body = joint_carrier(joint),
                                                   .joint = joint,
                                                   .part = joint_part(joint)},
                                                  joint_bits(who));
        place_sphere(who, joint);

        who.hinges[joint] = create_hinge();
        set_hinge_softness(who.hinges[joint], hinge_softness);
        // ODE keeps this pointer and writes through it on every step, so the player record must
        // stay at its address for as long as the hinge lives.
        dJointSetFeedback(who.hinges[joint], &who.hinge_feedback[joint]);
    }
}

// Takes the mass from each geom's present shape, so the bodies must have their normal sides first;
// a hand still in its gripping shape could end up with another mass.
void player_mass_setup(const player& who) {
    for (int body = 0; body < body_count; ++body) {
        set_mass_by_density(who.bodies[body], shape_of(who.body_geoms[body]),
                            template_of(who).bodies[body].density);
    }
}

void reset_bodies(const player& who) {
    set_body_poses(who.bodies, who.stance);
    for (int body = 0; body < body_count; ++body) {
        bring_to_rest(who.bodies[body]);
        apply_body_sides(who, body, body_size::normal);
        // Undoes the wider mask that detach_hinge gives to the parts around a torn joint.
        dGeomSetCollideBits(who.body_geoms[body], body_bits(who, body).mask);
    }
    player_mass_setup(who);
}

// The bodies have to be in their stance: a hinge measures its angle from the pose it was attached in.
void reset_joints(const player& who) {
    for (int joint = 0; joint < joint_count; ++joint) {
        const joint_template& row = template_of(who).joints[joint];
        resize_geom(who.joint_geoms[joint], {row.radius});
        dGeomSetCollideBits(who.joint_geoms[joint], joint_bits(who).mask);
        // Attaches the hinge anew even if detach_hinge had freed it. The anchor comes from where
        // the sphere lies now, less its shift.
        attach_hinge(who.hinges[joint], who.bodies[row.body1], who.bodies[row.body2],
                     geom_world_pos(who.joint_geoms[joint]) - who.sphere_shift[joint], to_dvec3(row.axis));
        set_hinge_stops(who.hinges[joint], row.range_lo, row.range_hi);
        set_hinge_motor(who.hinges[joint], {});
    }
}

void reset_records(player& who) {
    // Clears just the player_standing part of the record; slot, bodies, geoms and hinges survive.
    static_cast<player_standing&>(who) = {};
    who.joints = {};
    who.hinge_feedback = {};
    who.pending_state = {};
    who.pending_grip = {};
    who.grip = {};
    who.emote.frame = -1;
    who.emote.changed = false;
    who.ready = false;
    who.turn_sent = false;
    who.received_bits = 0;
    who.scheduled_breaks = {};
}

void set_player_enabled(player& who, bool enabled) {
    who.disabled = !enabled;
    for (int body = 0; body < body_count; ++body) {
        set_body_enabled(who.bodies[body], enabled);
        set_geom_enabled(who.body_geoms[body], enabled);
    }
    for (dGeomID geom : who.joint_geoms) {
        set_geom_enabled(geom, enabled);
    }
}

} // namespace

void create_player() {
    player& who = players[player_count];
    who = {};
    who.slot = player_count++;
    // The first num_players slots are fighters and the later ones ghosts: with two players, slots
    // 0 and 1 fight. Slot and is_ghost must be set before the bodies are made, because the
    // collision space, the tables and the geoms' records depend on them.
    who.is_ghost = who.slot >= world.num_players;
    who.color = team_color(fighter_of(who));
    create_bodies(who);
    create_joints(who);
    set_player_enabled(who, !who.is_ghost);
}

void reset_players() {
    for (player& who : ragdolls()) {
        // Grips go first, so that no hand is still tied to something when the bodies jump back to
        // their stance.
        destroy_grip_joints(who);
        reset_records(who);
        reset_bodies(who);
        reset_joints(who);
    }
}

void enable_player(player& who) {
    set_player_enabled(who, true);
}

void disable_player(player& who) {
    set_player_enabled(who, false);
}

void apply_body_sides(const player& who, int body, body_size size) {
    const body_template& row = template_of(who).bodies[body];
    const dvec3 alt_sides = to_dvec3(row.alt_sides);
    // A row whose alternative sides make no sound shape keeps its normal sides even when gripping.
    const bool use_alt = size == body_size::gripping && is_sound_shape({row.shape, alt_sides});
    resize_geom(who.body_geoms[body], use_alt ? alt_sides : to_dvec3(row.sides));
}

// The three geoms around the joint get a wider mask, which replaces the one that kept them off
// their own fighter. The hinge is detached from both bodies but not destroyed, so that
// reset_joints can use it again.
void detach_hinge(const player& who, int joint) {
    const joint_template& row = template_of(who).joints[joint];
    for (dGeomID geom : {who.body_geoms[row.body1], who.body_geoms[row.body2], who.joint_geoms[joint]}) {
        dGeomSetCollideBits(geom, collide_everything_solid);
    }
    dJointAttach(who.hinges[joint], nullptr, nullptr);
}

// Swaps the hinge's normal range for the fracture range of the tables, until reset_joints sets the
// normal one again.
void set_fracture_stops(const player& who, int joint) {
    const joint_template& row = template_of(who).joints[joint];
    set_hinge_stops(who.hinges[joint], row.fracture_lo, row.fracture_hi);
}

} // namespace zv
