// Drawing one fighter or its ghost.
#pragma once

#include "game/physics/geoms.h"
#include "game/state/player.h"
#include "scene/primitives/primitives.h"

namespace zv {

// A shape in the draw colour.
void draw_shape(const physics_pose& pose, const geom_shape& shape, draw_kind kind,
                const surface_textures& textures = {});
// Any geom of the physics world, in the draw colour.
void draw_geom(dGeomID geom, draw_kind kind, const surface_textures& textures = {});

// Whether the options let this fighter be seen.
bool is_shown(const player& fighter);

// The colour of a body part without its bruise.
vec3 body_color(const player& fighter, int body);
// The same, reddened by its bruise whatever the fighter's bruise colour is.
vec3 reddened_body_color(const player& fighter, int body);

// The bodies, with their colours, textures and bruises.
void draw_bodies(const player& fighter, float alpha);
// The joints as their owner sees them: each shows its state, and the selected one is lit up.
void draw_joints_full(const player& fighter, float alpha);
// The joints without their states, for replays and for the opponent's eyes.
void draw_joints_plain(const player& fighter, float alpha);

// A fighter's or a ghost's bodies and joints, all in the draw colour; only the joints leave out the neck
// of a head camera.
void draw_bodies_flat(const player& who, draw_kind kind);
void draw_joints_flat(const player& who, draw_kind kind);
// A fighter's bodies as its shadow, which the head of a head camera does not cast.
void draw_body_shadows(const player& fighter);

} // namespace zv
