/*
 * Keeps a fading tint for each part by comparing the match's mark with the one last seen: a new
 * mark starts at full, a lasting one fades and a cleared one resets.
 */
#include "scene/world/bruises.h"

#include "game/state/player.h"
#include "game/state/world_state.h"

namespace zv {

namespace {

struct bruise {
    float amount = 0;
    // The match's mark as last seen. Snapshots bring marks back without announcing a hit.
    bool marked = false;
};

std::array<std::array<bruise, part_count>, max_fighters> bruises;

} // namespace

void bruise_part(int player_index, int part) {
    bruises[player_index][part] = {1, true};
}

void update_bruises() {
    constexpr float kept_by_bodies = 0.99f;
    constexpr float kept_by_joints = 0.95f;
    for (const player& fighter : fighters()) {
        for (int part = 0; part < part_count; ++part) {
            bruise& shown = bruises[fighter.slot][part];
            if (!fighter.part_hit[part]) {
                shown = {};
            } else if (!shown.marked) {
                bruise_part(fighter.slot, part);
            } else if (frames_run()) {
                // After ten running frames a full bruise is down to about 0.90 on a body and 0.60
                // on a joint.
                shown.amount *= is_joint_part(part) ? kept_by_joints : kept_by_bodies;
            }
        }
    }
}

float bruise_amount(int player_index, int part) {
    constexpr float faintest = 0.001f;
    const float amount = bruises[player_index][part].amount;
    // Fading only multiplies, so this cut-off ends the tint, for a joint after 135 frames.
    return amount > faintest ? amount : 0;
}

} // namespace zv
