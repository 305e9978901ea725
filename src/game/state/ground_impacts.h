// Where the fighters touched the ground when they should not have.
#pragma once

#include "base/vector.h"
#include "game/state/anatomy.h"

#include <array>

namespace zv {

// The life of a ring that waits for its frame. Drawing counts it down from there.
inline constexpr int ground_impact_idle_life = 100;

struct ground_impact {
    int frame = -1;
    dvec3 position;
    int color_id = 0;
    int life = 0;
};

inline std::array<ground_impact, max_fighters> ground_impacts;

// Starts a spreading ring at the fighter's dq_pos, in its impact colour or else its team's.
void set_ground_impact(int fighter);

// Keeps the point at which the disqualification timer runs.
void record_ground_impact(int fighter, dvec3 point);

void reset_ground_impacts();

} // namespace zv
