// Blood: a ring of small spheres that touch nothing but the ground.
#pragma once

#include "base/vector.h"
#include "game/state/anatomy.h"

#include <ode/common.h>

#include <array>

namespace zv {

inline constexpr int max_blood_drops = 256;

struct blood_drop {
    dGeomID geom = nullptr;
    dBodyID body = nullptr;
    int life = 0;     // 0 while idle
    int color_id = 0; // its owner's blood colour; 0 for the default
    int player = 0;
    float size = 0; // the radius that it is drawn with
    float base_size = 0;
};

inline std::array<blood_drop, max_blood_drops> blood_drops;

// The colour of drops whose owner has none.
inline vec3 default_blood_color;

// How much blood has hit the ground; whoever listens for splashes clears it.
inline double blood_spilled = 0;

// Where a drop is drawn: lowered, so that it rests on the ground when its larger geom does.
dvec3 blood_drop_position(const blood_drop& drop);

vec3 blood_drop_color(const blood_drop& drop);

// Makes the drops, all idle; they go with the world.
void blood_create();

// Makes every drop idle.
void blood_reset();

// A drop that spurts from a stump.
void spawn_bleed_drop(int fighter, dvec3 position, dvec3 velocity, double size_factor);

// A drop that falls from where a blow landed.
void spawn_contact_drop(int fighter, dvec3 position);

// A drop has touched the ground.
void blood_drop_hit(const blood_drop& drop);

// Holds the drops still for a ghost preview, and lets the live ones fall again.
void blood_disable_all();
void blood_enable_live();

} // namespace zv
