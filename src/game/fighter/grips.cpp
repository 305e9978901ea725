/*
 * Carries a grip from request to hinge and back. A request sets pending_grip and reshapes the hand
 * at once, but it takes effect when apply_pending_grips moves it into grip. From then on grab ties
 * the hand to what it touches, and the hold lasts until the hand is opened or destroy_grip_joints
 * runs. A non-null joint in a grip_hold is the mark of a hand that holds something. The preview's
 * ghosts get hinges of their own, built from those of the fighters.
 */
#include "game/fighter/grips.h"

#include "game/fighter/ragdoll.h"
#include "game/match/ghosts.h"
#include "game/physics/bodies.h"
#include "game/physics/engine.h"
#include "game/physics/env_objects.h"
#include "game/state/world_state.h"

#include <ode/collision.h>

#include <optional>

namespace zv {
namespace {

constexpr hinge_motor grip_motor{.max_force = 100};

void shape_hand(const player& who, int hand, bool gripping) {
    apply_body_sides(who, hand_body(hand), gripping ? body_size::gripping : body_size::normal);
}

void shape_hand(const player& who, int hand) {
    shape_hand(who, hand, hand_will_grip(who, hand));
}

// The whole record is cleared, not just the joint, so that no stale object or player is left to
// compare with. An empty hold may be passed too.
void let_go(grip_hold& hold) {
    if (hold.joint != nullptr) {
        dJointDestroy(hold.joint);
    }
    hold = {};
}

// Without an axis the hinge turns about the hand's x axis as it lies at the grab.
dJointID create_grip_joint(dBodyID hand, dBodyID held, dvec3 anchor, std::optional<dvec3> axis) {
    dJointID hinge = create_hinge();
    if (axis) {
        attach_hinge(hinge, hand, held, anchor, *axis);
    } else {
        attach_hinge(hinge, hand, held, anchor);
    }
    set_hinge_motor(hinge, grip_motor);
    return hinge;
}

void grab_object(player& who, int hand, dGeomID touched, dvec3 point) {
    const int object = info_of(touched).body;
    // A refusal leaves the hold empty, so the hand can still take the next thing it touches.
    if ((active_mod_world.objects[object].flag & flag_no_grab) != 0) {
        return;
    }
    dBodyID body = who.bodies[hand_body(hand)];
    const dvec3 axis = dvec3::from(body_rotation(body).data());
    who.holds[hand] = {.joint = create_grip_joint(body, dGeomGetBody(touched), point, axis),
                       .object = object};
}

// A joint's sphere is recorded under the body that carries it, so touching the sphere grabs that
// body.
void grab_body(player& who, int hand, const geom_info& touched) {
    const player& other = players[touched.player];
    if ((template_of(other).bodies[touched.body].flag & flag_no_grab) != 0) {
        return;
    }
    dBodyID body = who.bodies[hand_body(hand)];
    dBodyID held = other.bodies[touched.body];
    // The hinge sits halfway between the centres of the two bodies, not at the point of contact: a
    // hand at x = 0 and a held body at x = 0.4 are joined at x = 0.2.
    const dvec3 anchor = (body_position(body) + body_position(held)) / 2;
    who.holds[hand] = {.joint = create_grip_joint(body, held, anchor, std::nullopt),
                       .player = other.slot,
                       .body = touched.body};
}

// A ghost that the preview leaves out must not be tied to one that moves, which would wake it; the hand
// holds on to the spot instead.
dBodyID ghost_body_held(const grip_hold& hold) {
    if (hold.object != no_object) {
        return get_ghost_env_obj(hold.object)->body();
    }
    const player& held = players[hold.player];
    return held.hidden ? nullptr : held.bodies[hold.body];
}

} // namespace

// A pending request outweighs the present grip: a hand that grips but has a release pending counts
// as open.
bool hand_will_grip(const player& who, int hand) {
    const grip_state pending = who.pending_grip[hand];
    return (pending != grip_state::unchanged ? pending : who.grip[hand]) == grip_state::gripping;
}

void player_set_grip(int slot, int body, grip_state state) {
    if (player* who = get_player(slot); who != nullptr && is_hand(body)) {
        who->pending_grip[hand_of_body(body)] = state;
        shape_hand(*who, hand_of_body(body), state == grip_state::gripping);
    }
}

void player_toggle_grip(int slot, int body) {
    const player* who = get_player(slot);
    if (who == nullptr || !is_hand(body) || is_simulating()) {
        return;
    }
    // Works from the pending grip, so a second toggle before the next frame turns the first one
    // round.
    const bool grips = hand_will_grip(*who, hand_of_body(body));
    player_set_grip(slot, body, grips ? grip_state::released : grip_state::gripping);
    ghost_restart();
}

void refresh_hand_geoms() {
    for (const player& who : ragdolls()) {
        shape_hand(who, hand_left);
        shape_hand(who, hand_right);
    }
}

void apply_pending_grips(player& who) {
    for (int hand = 0; hand < hand_count; ++hand) {
        if (who.pending_grip[hand] == grip_state::unchanged) {
            continue;
        }
        who.grip[hand] = who.pending_grip[hand];
        // Cleared so that the same request is not applied again on the next frame.
        who.pending_grip[hand] = grip_state::unchanged;
        shape_hand(who, hand);
        // A hand told to grip while it already holds something keeps that hold.
        if (who.grip[hand] != grip_state::gripping) {
            let_go(who.holds[hand]);
        }
    }
}

bool grab(player& who, int hand, dGeomID touched, dvec3 point) {
    const geom_info& info = info_of(touched);
    const bool is_object = info.kind == geom_kind::object;
    // The first thing grabbed stays held; later touches make no second hinge.
    if (who.holds[hand].joint == nullptr) {
        if (is_object) {
            grab_object(who, hand, touched, point);
        } else {
            grab_body(who, hand, info);
        }
    }
    // Also true on later touches of the object already held. It is false when the object refused
    // the grab or the hand holds something else.
    return is_object && who.holds[hand].object == info.body;
}

const geom_info* held_geom_info(const player& who, int hand) {
    const grip_hold& hold = who.holds[hand];
    if (hold.joint == nullptr) {
        return nullptr;
    }
    return &info_of(hold.object != no_object ? get_env_obj(hold.object)->geom()
                                             : players[hold.player].body_geoms[hold.body]);
}

void destroy_grip_joints(player& who) {
    for (grip_hold& hold : who.holds) {
        let_go(hold);
    }
}

// The ghost's hands must be empty beforehand, because the copied record overwrites their joints
// without destroying them. Its bodies should already lie as the fighter's do, since anchor and
// axis are taken from the fighter's hinge as it is now.
void copy_grips_to_ghost(const player& fighter, player& ghost) {
    for (int hand = 0; hand < hand_count; ++hand) {
        const grip_hold& original = fighter.holds[hand];
        if (original.joint == nullptr) {
            continue;
        }
        grip_hold& copy = ghost.holds[hand];
        copy = original;
        // The slot has to be that of the ghost before ghost_body_held looks it up, or the ghost
        // would be tied to the real fighter.
        if (original.player != no_player) {
            copy.player = ghosts()[original.player].slot;
        }
        // Replaces the copied pointer, which still names the fighter's own hinge; left there,
        // letting go of the ghost's hold would destroy that one.
        copy.joint = create_grip_joint(ghost.bodies[hand_body(hand)], ghost_body_held(copy),
                                       hinge_anchor(original.joint), hinge_axis(original.joint));
    }
}

} // namespace zv
