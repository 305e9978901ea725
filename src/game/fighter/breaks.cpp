/*
 * Decides when joints give way and carries out the break. check_joint_breaks takes a blade's mark
 * or weighs the hinge feedback of the last step against thresholds, while apply_pending_breaks
 * works from a schedule. Both end in joint_break, which records the break, fractures or tears the
 * joint and books the penalty. joint_bleed then works from the change in a stump's speed between
 * calls.
 */
#include "game/fighter/breaks.h"

#include "game/fighter/damage.h"
#include "game/fighter/joint_control.h"
#include "game/fighter/ragdoll.h"
#include "game/physics/blood.h"
#include "game/physics/bodies.h"
#include "game/state/world_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zv {
namespace {

// These are compared with squared loads: 220 stands for a combined load of about 14.8, and a joint
// twice as strong needs four times the number.
constexpr double neck_threshold = 100;
constexpr double ankle_threshold = 350;
constexpr double usual_threshold = 220;
constexpr double bent_limb_bonus = 200;

// How much of its threshold a joint that has been hit loses.
constexpr double bruised_loss = 0.75;

// A threshold given in percent, where 0 and 100 both leave it as it is.
constexpr int unscaled_percent = 100;

// How far an elbow or a knee is bent: 0 straight, 1 as far as it goes.
double bend(const joint_template& row, double angle) {
    // With a range from 0 to 2, an angle of 1.5 gives 0.75. An angle past the high end counts as
    // the end itself, and an empty range gives 0 instead of a division by zero.
    const double range = static_cast<double>(row.range_hi) - row.range_lo;
    return range != 0 ? (std::min<double>(angle, row.range_hi) - row.range_lo) / range : 0;
}

// Ankles return early, so neither bending nor an earlier hit changes their threshold. A straight
// knee starts at 220 and a fully bent one at 420; a hit leaves a quarter, 55 or 105.
double unscaled_threshold(const player& who, int joint, double angle) {
    if (is_ankle(joint)) {
        return ankle_threshold;
    }
    double threshold = joint == joint_neck ? neck_threshold : usual_threshold;
    if (is_elbow_or_knee(joint)) {
        threshold += bent_limb_bonus * bend(template_of(who).joints[joint], angle);
    }
    const double hit = who.part_hit[joint_part(joint)] ? 1 : 0;
    return threshold - threshold * hit * bruised_loss;
}

double scaled(double threshold, int percent) {
    constexpr double per_cent = 0.01;
    return percent != 0 && percent != unscaled_percent ? threshold * percent * per_cent : threshold;
}

float break_penalty(int joint) {
    if (joint == joint_neck) {
        return 15000;
    }
    return is_wrist(joint) ? 2000 : 5000;
}

// A joint turns freely about its own axis, so load along that one counts only at a stop.
break_kind break_from_load(const player& who, int joint) {
    const joint_template& row = template_of(who).joints[joint];
    const dJointFeedback& feedback = who.hinge_feedback[joint];
    const double angle = dJointGetHingeAngle(who.hinges[joint]);
    const bool at_stop = angle <= row.range_lo || angle >= row.range_hi;
    const double tears_at = dismember_threshold(who, joint, angle);
    const double fractures_at = fracture_threshold(who, joint, angle);
    const vec3 own_axis = default_fighter().joints[joint].axis;
    // The axes are judged one by one and their loads are not added up: with a threshold of 220, a
    // load of 150 on each of two axes breaks nothing.
    for (int axis = 0; axis < 3; ++axis) {
        if (own_axis[axis] != 0 && !at_stop) {
            continue;
        }
        const double load = feedback.f1[axis] * feedback.f1[axis] + feedback.t1[axis] * feedback.t1[axis];
        // Tearing is tested before fracture, so a load on this axis that passes both tears the
        // joint. Without the dismemberment flag the same load can still fracture it.
        if (load > tears_at && current_rules.has_flag(rule_flag_dismemberment)) {
            return break_kind::dismembered;
        }
        if (load > fractures_at && current_rules.has_flag(rule_flag_fracture)) {
            return break_kind::fractured;
        }
    }
    return break_kind::intact;
}

void fracture(player& who, int joint) {
    set_fracture_stops(who, joint);
    apply_motor_state(who, joint, motor_state::relax);
    // Without this the pending state would still hold what was chosen before the break.
    who.pending_state[joint] = motor_state::relax;
    who.last_break_event = joint == joint_neck ? break_event::neck : break_event::bone;
}

void tear_off(player& who, int joint) {
    // The drop starts at the hinge's anchor, so it is spawned before the hinge is detached.
    spawn_contact_drop(who.slot, hinge_anchor(who.hinges[joint]));
    detach_hinge(who, joint);
    player_motors_off(who);
    who.last_break_event = break_event::bone;
}

} // namespace

double dismember_threshold(const player& who, int joint, double angle) {
    // A joint's own percentage replaces the one from the rules. Fractures have no such override.
    const int own = template_of(who).joints[joint].dm_threshold;
    return scaled(unscaled_threshold(who, joint, angle),
                  own != threshold_from_rules ? own : current_rules.dismemberthreshold);
}

double fracture_threshold(const player& who, int joint, double angle) {
    return scaled(unscaled_threshold(who, joint, angle), current_rules.fracturethreshold);
}

void check_joint_breaks(player& who) {
    for (int joint = 0; joint < joint_count; ++joint) {
        if (!who.is_broken(joint)) {
            // A mark breaks the joint whatever its load. With no mark, break_from_load may answer
            // intact, which joint_break ignores.
            const break_kind marked = who.joints[joint].cut_pending;
            joint_break(who, joint, marked != break_kind::intact ? marked : break_from_load(who, joint));
        }
    }
}

void apply_pending_breaks(int frame) {
    for (player& who : fighters()) {
        for (int joint = 0; joint < joint_count; ++joint) {
            // Entries stay in the schedule after their frame and come up again in later calls,
            // where joint_break turns away a joint that is already broken.
            if (const scheduled_break& scheduled = who.scheduled_breaks[joint]; scheduled.frame <= frame) {
                joint_break(who, joint, scheduled.type);
            }
        }
    }
}

void joint_break(player& who, int joint, break_kind type) {
    if (type == break_kind::intact || who.is_broken(joint)) {
        return;
    }
    // A break in a replay has come from a keyframe, and needs no other.
    who.joints[joint] = {.break_state = type, .break_type = is_replaying() ? break_kind::intact : type};
    ++who.break_count;
    if (type == break_kind::fractured) {
        fracture(who, joint);
    } else {
        tear_off(who, joint);
    }
    // A joint can still break after the match is decided, but no penalty is booked then.
    if (!world.game_over) {
        book_penalty(who, break_penalty(joint));
    }
}

void joint_bleed(player& who, int joint) {
    constexpr double max_jolt = 20;
    constexpr double jolt_per_drop = 10;
    constexpr double size_per_jolt = 0.05;
    constexpr double first_drop_speed = 4;

    dBodyID stump = who.bodies[joint_carrier(joint)];
    const dvec3 wound = geom_world_pos(who.joint_geoms[joint]);
    const dvec3 outward = (wound - body_position(stump)).normalized();
    const double speed = vec_length(body_linear_vel(stump));
    // The jolt is the change in the stump's speed since the last call, capped at 20; the exchange
    // stores the new speed for the next call.
    double jolt = std::min(std::abs(speed - std::exchange(who.joints[joint].last_speed, speed)), max_jolt);
    // A jolt of 20 gives two drops, at speeds 4 and 5, a jolt of 5 gives one, and an unchanged
    // speed gives none. The size falls as the wound points upward: for the first drop of a jolt of
    // 20 it is 1 straight up and 3 straight down.
    for (double drop_speed = first_drop_speed; jolt > 0; jolt -= jolt_per_drop, ++drop_speed) {
        spawn_bleed_drop(who.slot, wound, outward * drop_speed, jolt * size_per_jolt + 1 - outward.z);
    }
}

} // namespace zv
