// The live objects of a mod. Each exists twice: for the match, and for the ghost preview.
#pragma once

#include "game/physics/engine.h"
#include "game/state/mod_world.h"

#include <ode/common.h>

#include <span>

namespace zv {

// One instance of an object. Its colour, flags and the rest are those of its record.
class EnvObject {
public:
    EnvObject(collision_space space, const env_obj& record, geom_info& info);

    const env_obj& record() const { return *record_; }
    dGeomID geom() const { return geom_; }
    dBodyID body() const { return body_; } // null when static

    // Puts it at rest where its record has it.
    void reset();

    // Takes the record's position, rotation or sides.
    void updatePosition();
    void updateRotation();
    void updateSides();

    // Spreads this total mass over its present shape.
    void setMass(double total);

    // The force that apply_world_forces gives it: the record's, until the first reset.
    void add_force();
    void clear_force();

    // Pushes it when its thrust is due at this frame.
    void thrust(int frame);

private:
    const env_obj* record_;
    dGeomID geom_;
    dBodyID body_ = nullptr;
    vec3 force_;
};

// One instance of a hinge between two objects.
class EnvJoint {
public:
    EnvJoint(const env_joint& record, const EnvObject& a, const EnvObject& b);

    const env_joint& record() const { return *record_; }
    dJointID hinge() const { return hinge_; }

    // In world coordinates.
    dvec3 anchor() const;
    dvec3 axis() const;

    // Ties the objects together where they are now.
    void reanchor();

private:
    const env_joint* record_;
    dJointID hinge_;
    dBodyID a_; // null for a static object
    dBodyID b_;
};

// Makes the instances of what active_mod_world defines; they go with the world.
void create_env_objects();
void destroy_env_objects();

// An instance by number; null when there is no such object or joint.
EnvObject* get_env_obj(int number, collision_space space = collision_space::main);
EnvObject* get_ghost_env_obj(int number);
const EnvJoint* get_env_joint(int number, collision_space space = collision_space::main);

// The bodies of the objects that move, in the order of object_states.
std::span<const dBodyID> moving_env_bodies(collision_space space = collision_space::main);

// Puts all objects back where they start, with only those of the match enabled.
void reset_env_objects();

// Lets the objects of one space move, and holds those of the other still.
void enable_env_objects(collision_space space);

void copy_env_state_to_ghosts();

} // namespace zv
