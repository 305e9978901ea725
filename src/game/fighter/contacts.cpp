/*
 * Runs one physics step together with the touches between geoms. Collision comes first:
 * contact_callback turns touching pairs into contact joints, marks cuts, tries grips and records
 * the contacts that may hurt. The step then lets ODE write the forces into those records, and
 * process_contacts turns them into damage and blood. The records and both counters are shared by
 * these stages and hold for a single step, so the order in step_with_contacts must stay.
 */
#include "game/fighter/contacts.h"

#include "base/checks.h"
#include "game/fighter/damage.h"
#include "game/fighter/grips.h"
#include "game/physics/blood.h"
#include "game/physics/bodies.h"
#include "game/physics/physics_params.h"
#include "game/state/world_state.h"

#include <ode/collision.h>

#include <algorithm>
#include <array>
#include <functional>
#include <span>

namespace zv {
namespace {

constexpr int max_contacts_per_pair = 8;
// This limit is for the whole step and not for a pair. Contacts beyond it still push the bodies
// apart but deal no damage.
constexpr int max_contact_records = 16;

constexpr double min_bleeding_force_sq = 0.1;

struct surface {
    double friction;
    double bounce;
    double bounce_speed; // below which nothing bounces
    double softness;
};

// One geom of a pair.
struct side {
    dGeomID geom;
    dBodyID body;
    // The meaning of info.body depends on the kind: a fighter's body part, an index into the mod's
    // objects, or an index into blood_drops.
    const geom_info& info;

    explicit side(dGeomID of) : geom(of), body(dGeomGetBody(of)), info(info_of(of)) {}

    bool is(geom_kind kind) const { return info.kind == kind; }
    bool is_player() const { return info.player != no_player; }
    // Call this after is_player; no_player is not an index into players.
    player& owner() const { return players[info.player]; }
};

// A contact that may hurt. ODE fills in its force during the step.
struct contact_record {
    // ODE keeps the address of this member and writes to it during the step, so a record must stay
    // in place until process_contacts has read it.
    dJointFeedback feedback;
    // The sides are gone by the time the record is processed, so these point at the geoms' own
    // data, which has to outlast the step.
    const geom_info* first;
    const geom_info* second;
    dvec3 position;
    double relative_speed;
};

std::array<contact_record, max_contact_records> contact_records;
int contact_count = 0;
int contacts_in_step = 0;

surface surface_between(const side& a, const side& b) {
    using namespace physics_params;
    const bool with_object = a.is(geom_kind::object) || b.is(geom_kind::object);
    // A geom without a body stands still. Two moving geoms, neither of them an object, get the
    // surface of body parts.
    if (a.body != nullptr && b.body != nullptr && !with_object) {
        return {part_friction, part_bounce, part_bounce_speed, softness};
    }
    if (b.is(geom_kind::blood)) {
        return {active_mod_world.world_friction, blood_bounce, blood_bounce_speed, softness};
    }
    if (with_object && active_mod_world.own_surfaces) {
        // Friction is averaged but bounce is multiplied: frictions of 1 and 0.5 give 0.75, while
        // bounces of 0.5 and 0.5 give 0.25, and one side without bounce stops it altogether.
        return {(a.info.friction + b.info.friction) / 2, a.info.bounce * b.info.bounce, bounce_speed,
                object_softness};
    }
    return {active_mod_world.world_friction, ground_bounce, bounce_speed,
            with_object ? object_softness : softness};
}

dJointID join(const side& a, const side& b, const dContactGeom& touch) {
    const surface between = surface_between(a, b);
    dContact contact{};
    contact.geom = touch;
    // ODE reads bounce, bounce_vel and soft_cfm only when these mode bits are set.
    contact.surface.mode = dContactBounce | dContactSoftCFM;
    contact.surface.mu = between.friction;
    contact.surface.bounce = between.bounce;
    contact.surface.bounce_vel = between.bounce_speed;
    contact.surface.soft_cfm = between.softness;
    return create_contact_joint(contact, a.body, b.body);
}

// Shapes that lie exactly on top of each other can yield a contact without a direction.
bool is_usable(const dContactGeom& touch) {
    return is_direction(dvec3::from(touch.normal)) && is_bounded(dvec3::from(touch.pos)) &&
           is_bounded(touch.depth) && touch.depth >= 0;
}

bool holds_static_object(const side& hand, const side& object) {
    // A static object has no body that a joint could tie to the hand, so the hold is looked up in
    // the fighter's own record.
    return object.is(geom_kind::object) && hand.is_player() && is_hand(hand.info.body) &&
           hand.owner().holds[hand_of_body(hand.info.body)].object == object.info.body;
}

bool are_tied(const side& a, const side& b) {
    if (a.body != nullptr && b.body != nullptr) {
        // Contact joints are left out because two bodies may touch with several geoms. Otherwise
        // the joint made for one pair would make the next pair look tied, and it would be skipped.
        return dAreConnectedExcluding(a.body, b.body, dJointTypeContact) != 0;
    }
    return holds_static_object(a, b) || holds_static_object(b, a);
}

int body_flag(const side& of) {
    return template_of(of.owner()).bodies[of.info.body].flag;
}

bool is_sharp(const side& of) {
    if (of.is(geom_kind::object)) {
        return (active_mod_world.objects[of.info.body].flag & flag_sharp) != 0;
    }
    return of.is(geom_kind::body) && (body_flag(of) & flag_sharp) != 0;
}

bool try_cut(const side& blade, const side& victim) {
    if (!victim.is_player() || !is_sharp(blade) || (body_flag(victim) & flag_uncuttable) != 0) {
        return false;
    }
    // The cut is only marked during collision; check_joint_breaks later turns the mark into a
    // break.
    victim.owner().joints[victim.info.joint].cut_pending = break_kind::dismembered;
    return true;
}

void let_blades_cut(const side& a, const side& b) {
    // One touch cuts at most one side: the second try runs only when the first cut nothing. Parts
    // of the same player do not cut each other, and neither do two geoms without a player.
    if (current_rules.has_flag(rule_flag_dismemberment) && a.info.player != b.info.player && !try_cut(a, b)) {
        try_cut(b, a);
    }
}

bool is_gripping(const side& of, int hand) {
    return of.is_player() && of.info.body == hand_body(hand) && of.owner().grip[hand] == grip_state::gripping;
}

// True when the pair is a hand and the object that it holds.
bool let_hands_grab(const side& a, const side& b, dvec3 point) {
    for (int hand = 0; hand < hand_count; ++hand) {
        if (is_gripping(a, hand)) {
            // The first gripping hand found decides for the pair, even when its grab fails. When
            // two gripping hands meet, one of them gets its try and the other does not.
            return grab(a.owner(), hand, b.geom, point);
        }
        if (is_gripping(b, hand)) {
            return grab(b.owner(), hand, a.geom, point);
        }
    }
    return false;
}

// Nothing that stands still deals damage, and the rules say whose blows count.
bool may_hurt(const side& a, const side& b) {
    if (a.body == nullptr || b.body == nullptr) {
        return false;
    }
    if (!a.is_player() || !b.is_player()) {
        return a.is_player() || b.is_player();
    }
    const bool same_side =
        world.teams > 1 ? a.owner().team == b.owner().team : a.info.player == b.info.player;
    // Each of the two settings rules out one case: damage_from_opponents drops blows within a
    // side, damage_from_self drops those between sides. Any other value lets both count.
    return current_rules.damage != (same_side ? damage_from_opponents : damage_from_self);
}

void record_contact(const side& a, const side& b, dJointID joint, dvec3 position) {
    if (contact_count < max_contact_records) {
        contact_record& record = contact_records[contact_count++];
        // Assigning a whole record also zeroes the forces left from an earlier step. The speed is
        // taken here, before the step, because the step changes the velocities.
        record = {.first = &a.info,
                  .second = &b.info,
                  .position = position,
                  .relative_speed = vec_distance_min5(body_linear_vel(a.body), body_linear_vel(b.body))};
        dJointSetFeedback(joint, &record.feedback);
    }
}

void touch_ground(const side& ground, const side& other, std::span<const dContactGeom> touches) {
    for (const dContactGeom& touch : touches) {
        join(ground, other, touch);
        if (other.is_player() && !is_previewing()) {
            // This adds up per contact: a part that touches at three points with a speed of 2 adds
            // 6.
            other.owner().ground_impact += static_cast<float>(vec_length(body_linear_vel(other.body)));
            judge_ground_contact(other.owner(), other.info.part, dvec3::from(touch.pos));
        }
    }
}

void touch_each_other(const side& a, const side& b, std::span<const dContactGeom> touches) {
    let_blades_cut(a, b);
    // The first contact's point serves as the grabbing point, so touches must not be empty. The
    // contacts of a held object still get joints, but they deal no damage.
    const bool holding = let_hands_grab(a, b, dvec3::from(touches.front().pos));
    const bool counts = !holding && !is_previewing() && may_hurt(a, b);
    for (const dContactGeom& touch : touches) {
        dJointID joint = join(a, b, touch);
        if (counts) {
            record_contact(a, b, joint, dvec3::from(touch.pos));
        }
    }
}

// The ground's pairs come first, so fighters and objects keep standing in a step that reaches the limit.
std::span<const dContactGeom> within_step_limit(std::span<const dContactGeom> touches) {
    // The counter grows by no more than the room left, so this cannot go below zero. With room for
    // 3 and 5 touches, the first 3 are kept and the next pair gets none.
    const auto room = static_cast<std::size_t>(max_contacts_per_step - contacts_in_step);
    const std::span<const dContactGeom> taken = touches.first(std::min(touches.size(), room));
    contacts_in_step += static_cast<int>(taken.size());
    return taken;
}

// The ground is the oldest geom of its space, so it is always the first of a pair.
void contact_callback(dGeomID first, dGeomID second) {
    const side a(first);
    const side b(second);
    if (are_tied(a, b)) {
        return;
    }
    std::array<dContactGeom, max_contacts_per_pair> found;
    const int count = dCollide(first, second, max_contacts_per_pair, found.data(), sizeof(dContactGeom));
    // Usable contacts move to the front in their old order. The span ends after them, so the
    // unfilled rest of the array is not read.
    const auto end = std::remove_if(found.begin(), found.begin() + count, std::not_fn(is_usable));
    const std::span<const dContactGeom> usable(found.begin(), end);
    if (usable.empty()) {
        return;
    }
    // A drop gets one joint, does not count toward the step's limit, and leaves before the code
    // for cuts, grips and damage.
    if (b.is(geom_kind::blood)) {
        join(a, b, usable.front());
        blood_drop_hit(blood_drops[b.info.body]);
        return;
    }
    const std::span<const dContactGeom> touches = within_step_limit(usable);
    // Once the limit is reached, a pair is passed over whole: no joint, no cut, no grab and no
    // damage.
    if (touches.empty()) {
        return;
    }
    if (a.is(geom_kind::ground)) {
        touch_ground(a, b, touches);
    } else {
        touch_each_other(a, b, touches);
    }
}

bool is_steel(const geom_info& info) {
    if (info.kind == geom_kind::object) {
        return active_mod_world.objects[info.body].material == material_kind::steel;
    }
    const fighter_template& tables = template_of(players[info.player]);
    const bool is_joint = info.kind == geom_kind::joint;
    return (is_joint ? tables.joints[info.joint].material : tables.bodies[info.body].material) ==
           material_kind::steel;
}

float hurt(const geom_info& victim, const geom_info& attacker, const contact_record& record,
           double force_sq) {
    // Objects take no damage, and this check also keeps no_player from being used as an index.
    if (victim.player == no_player) {
        return 0;
    }
    return apply_contact_damage(players[victim.player],
                                {.attacker = attacker.player,
                                 .part = victim.part,
                                 .force_sq = force_sq,
                                 .speed = record.relative_speed,
                                 .steel_on_steel = is_steel(victim) && is_steel(attacker)});
}

void process_contacts() {
    for (const contact_record& record : std::span(contact_records).first(contact_count)) {
        // A contact pushes both bodies equally hard in opposite directions, so the force on the
        // first one serves for both.
        const double force_sq = vec_length_sq(dvec3::from(record.feedback.f1));
        const float first_damage = hurt(*record.first, *record.second, record, force_sq);
        const float second_damage = hurt(*record.second, *record.first, record, force_sq);
        // The side that took more damage bleeds, and the second does on a tie. If that side is an
        // object, no drop is spawned.
        const int bleeding = (second_damage < first_damage ? record.first : record.second)->player;
        if (force_sq > min_bleeding_force_sq && bleeding != no_player) {
            spawn_contact_drop(bleeding, record.position);
        }
    }
}

} // namespace

bool step_with_contacts(collision_space space) {
    contact_count = 0;
    contacts_in_step = 0;
    collide_space(space, contact_callback);
    // The forces are not there until this call has returned. When it fails, the recorded contacts
    // are dropped without damage.
    if (!step_world()) {
        return false;
    }
    process_contacts();
    return true;
}

} // namespace zv
