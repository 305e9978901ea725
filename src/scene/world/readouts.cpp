/*
 * Looks through the bodies of the shown fighters for the greatest height and speed, first for the
 * frame and then for the match. The frame's records start from zero with each call, while the
 * match's records last until clear_match_readouts.
 */
#include "scene/world/readouts.h"

#include "game/physics/bodies.h"
#include "game/state/world_state.h"
#include "scene/world/fighters.h"

namespace zv {

namespace {

void raise(body_reading& record, const body_reading& candidate) {
    // A tie keeps the earlier holder. As records start at zero, a body at or below height zero
    // never sets one.
    if (candidate.value > record.value) {
        record = candidate;
    }
}

} // namespace

void measure_bodies() {
    frame_height = {};
    frame_speed_sq = {};
    for (const player& fighter : fighters()) {
        if (!is_shown(fighter)) {
            continue;
        }
        for (int body = 0; body < body_count; ++body) {
            raise(frame_height, {body_position(fighter.bodies[body]).z, fighter.slot, body});
            // Squared speeds rank the same as speeds, so no root is taken; a speed of 3 is stored
            // as 9.
            raise(frame_speed_sq, {vec_length_sq(body_linear_vel(fighter.bodies[body])), fighter.slot, body});
        }
    }
    raise(top_height, frame_height);
    raise(top_speed_sq, frame_speed_sq);
}

void clear_match_readouts() {
    top_height = {};
    top_speed_sq = {};
}

} // namespace zv
