/*
 * Keeps one ring per fighter, so a new impact overwrites the one before.
 */
#include "game/state/ground_impacts.h"

#include "base/colors.h"
#include "game/state/world_state.h"

namespace zv {
namespace {

int impact_color(const player& who) {
    return color_or(who.customs.impact_color, who.color);
}

} // namespace

void set_ground_impact(int fighter) {
    // The life starts at 99, one below the idle value, so this ring does not wait.
    ground_impacts[fighter] = {.frame = world.match_frame,
                               .position = world.dq_pos[fighter],
                               .color_id = impact_color(players[fighter]),
                               .life = ground_impact_idle_life - 1};
}

void record_ground_impact(int fighter, dvec3 point) {
    // Frame and life stay untouched.
    ground_impacts[fighter].position = point;
    ground_impacts[fighter].color_id = impact_color(players[fighter]);
}

void reset_ground_impacts() {
    ground_impacts = {};
}

} // namespace zv
