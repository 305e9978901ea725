/*
 * Keeps one ODE world in file-wide state: its bodies, its contact joints and, for each collision
 * space, a plain list of geoms. In a frame, collide_space hands likely pairs to a callback,
 * create_contact_joint can turn them into joints, and step_world solves these and empties the
 * group. open_engine must come first, since the other calls use the world without a check;
 * close_engine does nothing when there is no world.
 */
#include "game/physics/engine.h"

#include "base/checks.h"
#include "game/physics/blood.h"
#include "game/physics/bodies.h"
#include "game/physics/guarded_step.h"
#include "game/physics/physics_params.h"
#include "game/state/mod_world.h"
#include "platform/counted_memory.h"

#include <ode/ode.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <span>
#include <vector>

namespace zv {
namespace {

constexpr float world_cfm = 0.2f;
constexpr float world_erp = 0.1f;

constexpr int space_count = 2;
// Also the size of the candidates array, which is filled without a bounds check, so one space may
// hold at most this many enabled geoms.
constexpr int max_geom_infos =
    space_count + max_players * part_count + max_blood_drops + max_env_objects + max_env_joints;

// An enabled geom, with all that decides whether a pair is worth a closer look.
struct candidate {
    collide_bits bits;
    dBodyID body;
    dGeomID geom;
    std::array<dReal, 6> box; // the least and the greatest x, y and z
};

dWorldID ode_world = nullptr;
dJointGroupID contact_group = nullptr;
std::vector<dBodyID> all_bodies;
std::array<std::vector<dGeomID>, space_count> spaces;
// Geoms keep raw pointers to these entries, so the table must not move as it fills, as a growing
// vector would.
std::array<geom_info, max_geom_infos> geom_infos;
int geom_info_count = 0;

std::vector<dGeomID>& geoms_of(collision_space space) {
    return spaces[static_cast<int>(space)];
}

// ODE cannot be started a second time, so it stays up until the process ends.
void start_ode_once() {
    // The handlers go in before dInitODE2, so that the library's first allocations already pass
    // through them. A block taken by one allocator must not be released by another.
    [[maybe_unused]] static const bool started = [] {
        dSetAllocHandler(ode_alloc_counted);
        dSetReallocHandler(ode_realloc_counted);
        dSetFreeHandler(ode_free_counted);
        // Its only message says that the solver settled for an inexact answer, which does no harm.
        dSetMessageHandler([](int, const char*, va_list) {});
        return dInitODE2(0) != 0;
    }();
}

// A group keeps the memory of the joints that it once held, so later frames need no more.
void reserve_contacts() {
    // The limit on contacts leaves out blood, so the drops are added here.
    for (int count = 0; count < max_contacts_per_step + max_blood_drops; ++count) {
        create_contact_joint({}, nullptr, nullptr);
    }
    dJointGroupEmpty(contact_group);
}

void add_ground(collision_space space, double friction) {
    geom_info& info = add_geom_info(
        {.kind = geom_kind::ground, .friction = friction, .bounce = physics_params::ground_bounce});
    // The plane z = 0, facing up. Its mask is zero, so it meets just those geoms whose own mask
    // holds collide_ground.
    add_geom(space, dCreatePlane(nullptr, 0, 0, 1, 0), info, {.category = collide_ground});
}

std::span<const candidate> gather_candidates(collision_space space) {
    // The returned span points into this array and holds until the next call, so a near callback
    // must not start another collide_space.
    static std::array<candidate, max_geom_infos> candidates;
    std::size_t count = 0;
    for (dGeomID geom : geoms_of(space)) {
        if (dGeomIsEnabled(geom) != 0) {
            candidate& next = candidates[count++];
            next.bits = {static_cast<unsigned>(dGeomGetCategoryBits(geom)),
                         static_cast<unsigned>(dGeomGetCollideBits(geom))};
            next.body = dGeomGetBody(geom);
            next.geom = geom;
            dGeomGetAABB(geom, next.box.data());
        }
    }
    return std::span(candidates).first(count);
}

// One direction is enough: a static object (category 32, mask 0) meets a moving one (category 16,
// mask 179) because 32 & 179 is not zero. Two static objects give zero both ways.
bool bits_meet(collide_bits a, collide_bits b) {
    return ((a.category & b.mask) | (b.category & a.mask)) != 0;
}

bool boxes_overlap(const candidate& a, const candidate& b) {
    return a.box[0] <= b.box[1] && b.box[0] <= a.box[1] && a.box[2] <= b.box[3] && b.box[2] <= a.box[3] &&
           a.box[4] <= b.box[5] && b.box[4] <= a.box[5];
}

// A disabled body passes whatever its state, as the step does not move it.
bool is_sound(dBodyID body) {
    return dBodyIsEnabled(body) == 0 ||
           (is_bounded(body_position(body)) && is_bounded(body_linear_vel(body)) &&
            is_bounded(body_angular_vel(body)));
}

} // namespace

void open_engine(double ground_friction) {
    start_ode_once();
    // Reset after the library has started and before the world is made, so the counts begin with
    // this world.
    ode_alloc_stats = {};
    ode_world = dWorldCreate();
    dWorldSetCFM(ode_world, world_cfm);
    dWorldSetERP(ode_world, world_erp);
    prepare_guarded_steps(ode_world);
    contact_group = dJointGroupCreate(0);
    reserve_contacts();
    add_ground(collision_space::main, ground_friction);
    add_ground(collision_space::ghost, ground_friction);
}

void close_engine() {
    if (ode_world == nullptr) {
        return;
    }
    // dWorldDestroy takes bodies and joints but not geoms, and these are in no ODE space that
    // would destroy them, so each is destroyed here.
    for (std::vector<dGeomID>& geoms : spaces) {
        std::ranges::for_each(geoms, dGeomDestroy);
        geoms.clear();
    }
    dJointGroupDestroy(contact_group);
    dWorldDestroy(ode_world);
    contact_group = nullptr;
    ode_world = nullptr;
    all_bodies.clear();
    geom_info_count = 0;
}

dBodyID create_body() {
    return all_bodies.emplace_back(dBodyCreate(ode_world));
}

dJointID create_hinge() {
    return dJointCreateHinge(ode_world, nullptr);
}

geom_info& add_geom_info(const geom_info& info) {
    // Throws std::out_of_range when the table is full, before the count is raised, so a failed
    // call changes nothing.
    geom_info& entry = geom_infos.at(geom_info_count);
    entry = info;
    // Replaces whatever index the caller's record had.
    entry.index = geom_info_count++;
    return entry;
}

void add_geom(collision_space space, dGeomID geom, geom_info& info, collide_bits bits) {
    // Stores the address, so the record must be the table's entry and not a caller's temporary.
    dGeomSetData(geom, &info);
    dGeomSetCategoryBits(geom, bits.category);
    dGeomSetCollideBits(geom, bits.mask);
    geoms_of(space).push_back(geom);
}

void set_gravity(dvec3 gravity) {
    if (is_bounded(gravity)) {
        dWorldSetGravity(ode_world, gravity.x, gravity.y, gravity.z);
    }
}

void collide_space(collision_space space, void (*near_callback)(dGeomID, dGeomID)) {
    const std::span<const candidate> candidates = gather_candidates(space);
    for (auto first = candidates.begin(); first != candidates.end(); ++first) {
        for (auto second = first + 1; second != candidates.end(); ++second) {
            // Each pair comes up once, with the older geom first: four candidates make six tests.
            // Geoms of one body are skipped, and so are two static geoms, whose bodies are both
            // null.
            if (bits_meet(first->bits, second->bits) && boxes_overlap(*first, *second) &&
                first->body != second->body) {
                near_callback(first->geom, second->geom);
            }
        }
    }
}

dJointID create_contact_joint(const dContact& contact, dBodyID first, dBodyID second) {
    dJointID joint = dJointCreateContact(ode_world, contact_group, &contact);
    dJointAttach(joint, first, second);
    return joint;
}

bool step_world() {
    const bool solved = guarded_step(ode_world, step_size);
    // Emptied after a failed solve too, or the old contacts would still act in the next step.
    dJointGroupEmpty(contact_group);
    return solved && std::ranges::all_of(all_bodies, is_sound);
}

} // namespace zv
