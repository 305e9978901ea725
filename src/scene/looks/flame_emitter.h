#pragma once

#include "base/vector.h"
#include "game/state/player.h"
#include "scene/looks/particles.h"

namespace zv {

// Whether a flame's settings make any particles.
bool flame_burns(const flame_settings& flame);

// Moves one flame on a fighter on by a frame. `noise` holds this frame's three random numbers from
// -1 to 1, by which the flame's "random" sliders vary what it emits.
void flame_emit(particle_group& group, const flame_settings& settings, const player& fighter, vec3 noise);

} // namespace zv
