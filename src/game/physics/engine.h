// The ODE world: what is in it, which pairs may touch, and its step.
//
// Pairs are tested in the order in which their geoms were made. ODE's own spaces hand them out in an
// order that depends on what happened before, and with it so would the match.
#pragma once

#include "game/physics/geoms.h"

#include <ode/common.h>
#include <ode/contact.h>

namespace zv {

// The simulated time of one frame, in seconds.
inline constexpr double step_size = 0.006;

// Not counting blood. A step's time grows with the cube of its contacts: the sixteen objects heaped
// make some 300, while shapes piled at one point by a damaged file would make thousands, and a step
// that takes minutes. Past these a step makes no more contacts, and the shapes it leaves out pass
// through each other.
inline constexpr int max_contacts_per_step = 384;

// The match and the ghost preview share a world but never touch.
enum class collision_space { main, ghost };

// A pair is tested when the category of either meets the mask of the other.
struct collide_bits {
    unsigned category = 0;
    unsigned mask = 0;
};

inline constexpr unsigned collide_object = 16;
inline constexpr unsigned collide_static_object = 32;
inline constexpr unsigned collide_blood = 64;
inline constexpr unsigned collide_ground = 128;
inline constexpr unsigned collide_all_fighters = 1 | 2;
inline constexpr unsigned collide_everything_solid =
    collide_all_fighters | collide_object | collide_static_object | collide_ground;

constexpr unsigned collide_fighter(int fighter) {
    return 1U << fighter;
}

// Makes an empty world with a ground in each space. Closing it destroys everything in it.
void open_engine(double ground_friction);
void close_engine();

dBodyID create_body();
dJointID create_hinge();

// Enters a record in the world's table.
geom_info& add_geom_info(const geom_info& info);

// Hands a geom over to a space, which then owns it.
void add_geom(collision_space space, dGeomID geom, geom_info& info, collide_bits bits);

void set_gravity(dvec3 gravity);

// Calls back for every pair of enabled geoms of the space that may touch.
void collide_space(collision_space space, void (*near_callback)(dGeomID, dGeomID));

// A joint that lasts for one step.
dJointID create_contact_joint(const dContact& contact, dBodyID first, dBodyID second);

// Advances the enabled bodies by step_size and drops the contact joints. False when the simulation has
// blown up: the solver gave up, or a body has left the range that ODE can work in.
[[nodiscard]] bool step_world();

} // namespace zv
