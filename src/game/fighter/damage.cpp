/*
 * Turns ground touches and blows into injury, score and disqualification. A ground touch goes
 * through judge_ground_contact, which looks for a spot outside the dojo or a forbidden part, runs
 * the fighter's timer and may put it out with a penalty. A blow goes through apply_contact_damage,
 * which drops feeble ones and multiplies the squared force by the factor of the part hit. Both
 * depend on current_rules and world, and leave their results in the player records.
 */
#include "game/fighter/damage.h"

#include "game/events.h"
#include "game/state/ground_impacts.h"
#include "game/state/world_state.h"

#include <cmath>

namespace zv {
namespace {

constexpr dvec3 dojo_centre{1, -0.1, 0};
constexpr double metres_per_dojo_unit = 0.01;
constexpr float disqualification_penalty = 3000;

// Lighter or slower contacts do nothing.
constexpr double min_hurting_force_sq = 1;
constexpr double min_hurting_speed = 1;

float body_damage_factor(int body) {
    switch (body) {
    case body_head:
        return 100;
    case body_groin:
        return 90;
    case body_breast:
        return 70;
    case body_chest:
    case body_stomach:
        return 50;
    case body_r_pecs:
    case body_l_pecs:
    case body_r_butt:
    case body_l_butt:
        return 15;
    default:
        return is_hand_or_foot(body) ? 0 : 20;
    }
}

float joint_damage_factor(int joint) {
    if (is_elbow_or_knee(joint)) {
        return 0;
    }
    return is_ankle(joint) ? 10 : 40;
}

// The count runs from the first foul, and a foul that comes later than the timeout starts a new
// one. With a timeout of 100 and a start at frame 50, a touch at frame 150 gives 100, while one at
// 151 gives 0. A start frame of 0 means that no count is running.
void run_dq_timer(player& who) {
    const int elapsed = world.match_frame - who.dq_start_frame;
    if (who.dq_start_frame != 0 && elapsed <= current_rules.dqtimeout) {
        who.dq_frames = elapsed;
    } else {
        who.dq_frames = 0;
        who.dq_start_frame = world.match_frame;
    }
    who.dq_last_frame = world.match_frame;
}

// Only a server gives grace frames, and the replay of its match has to keep them.
bool deals_damage() {
    return !world.game_over && world.match_frame >= current_rules.grace_frames;
}

} // namespace

float damage_factor(int part) {
    return is_joint_part(part) ? joint_damage_factor(joint_of_part(part)) : body_damage_factor(part);
}

bool outside_dojo(dvec3 point) {
    const double size = current_rules.dojosize * metres_per_dojo_unit;
    const dvec3 from_centre = point - dojo_centre;
    if (current_rules.dojosize == 0) {
        return false;
    }
    // The size is the side of a square dojo but the radius of a round one: 400 becomes 4 m, so the
    // square ends 2 m from the centre along x and y, the round one 4 m away. Height plays no part,
    // and a point on the edge is inside.
    switch (current_rules.dojotype) {
    case dojo_square:
        return std::abs(from_centre.x) > size / 2 || std::abs(from_centre.y) > size / 2;
    case dojo_round:
        return std::hypot(from_centre.x, from_centre.y) > size;
    default:
        return false;
    }
}

// With sumo at a value other than 0 or 1, no part may touch the ground.
bool ground_contact_allowed(int part) {
    if (is_joint_part(part)) {
        return current_rules.sumo == 1 && (is_wrist(joint_of_part(part)) || is_ankle(joint_of_part(part)));
    }
    return (current_rules.sumo == 0 || current_rules.sumo == 1) && is_hand_or_foot(part);
}

bool counts_for_dq(const player& who, int part) {
    const fighter_template& tables = template_of(who);
    const int flag = is_joint_part(part) ? tables.joints[joint_of_part(part)].flag : tables.bodies[part].flag;
    return (flag & flag_no_dq) == 0;
}

void disqualify(player& who, dvec3 point) {
    who.disqualified = true;
    who.dq_frames = 0;
    who.dq_start_frame = 0;
    world.dq_pos[who.slot] = point;
    set_ground_impact(who.slot);
}

void judge_ground_contact(player& who, int part, dvec3 point) {
    if (world.game_over) {
        return;
    }
    const bool outside = outside_dojo(point);
    const bool foul = current_rules.has_flag(rule_flag_disqualification) && !ground_contact_allowed(part) &&
                      counts_for_dq(who, part);
    if (!outside && !foul) {
        return;
    }
    // Comes before the check for disqualified, so a fighter already out still leaves its impacts.
    record_ground_impact(who.slot, point);
    if (who.disqualified) {
        return;
    }
    run_dq_timer(who);
    const bool at_once = outside && (current_rules.dqflag & dq_flag_outside_dojo) != 0;
    // In a room it is for the server to disqualify.
    if (!is_multiplayer() && (at_once || who.dq_frames >= current_rules.dqtimeout)) {
        disqualify(who, point);
        book_penalty(who, disqualification_penalty);
    }
}

void book_penalty(player& who, float penalty) {
    who.injury += penalty;
    who.score -= penalty;
}

float apply_contact_damage(player& victim, const blow& hit) {
    if (hit.force_sq < min_hurting_force_sq || hit.speed < min_hurting_speed) {
        return 0;
    }
    const auto force_sq = static_cast<float>(hit.force_sq);
    // During grace the damage is 0, yet the impacts, the hit mark and the callback below still
    // happen. Otherwise a head hit with a squared force of 3 deals 100 * 3 = 300.
    const float damage = deals_damage() ? damage_factor(hit.part) * force_sq : 0;
    // Without another fighter to credit, the damage comes off the victim's own score.
    if (hit.attacker == no_player || hit.attacker == victim.slot) {
        book_penalty(victim, damage);
    } else {
        victim.injury += damage;
        players[hit.attacker].score += damage;
    }
    victim.head_impact += hit.part == body_head ? force_sq : 0;
    victim.weapon_impact += hit.steel_on_steel ? force_sq : 0;
    victim.part_hit[hit.part] = true;
    on_match.part_hit(victim.slot, hit.part);
    return damage;
}

} // namespace zv
