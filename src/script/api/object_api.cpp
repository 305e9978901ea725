// Reading and changing a mod's environment objects.

#include "script/api/api.h"

#include "game/physics/bodies.h"
#include "game/physics/env_objects.h"
#include "game/physics/world_edit.h"
#include "game/state/mod_world.h"

namespace zv {

namespace {

// Some functions end their complaint with a line feed and some do not; scripts may compare the text.
constexpr const char* no_object_line = "Environment object does not exist\n";
// The default for live_object, and so for most getters. object_number defaults to the text with
// the line feed, which the setters therefore use; get_obj_pos and get_obj_sides ask for that one
// explicitly.
constexpr const char* no_object_text = "Environment object does not exist";

// Turns argument 1 into the number of an existing object, with separate complaints for a number
// out of range and for an empty slot. It returns the number, not the object, because the edit
// functions take numbers.
int object_number(const script_call& call, const char* complaint = no_object_line) {
    const int number = call.index(1, max_env_objects, "index out of range\n");
    // Callers dereference get_env_obj or use the slot without another test, so this check must
    // stay ahead of them and fail must not return.
    if (get_env_obj(number) == nullptr) {
        call.fail(complaint);
    }
    return number;
}

const EnvObject& live_object(const script_call& call, const char* complaint = no_object_text) {
    return *get_env_obj(object_number(call, complaint));
}

// Gives the object's entry in active_mod_world, at the same number as the live object. Setters
// that use it write the record directly, without going through an edit function.
env_obj& object_record(const script_call& call) {
    return active_mod_world.objects[object_number(call)];
}

void get_obj_pos(script_call& call) {
    call.giveXyz(geom_world_pos(live_object(call, no_object_line).geom()));
}

void get_obj_sides(script_call& call) {
    call.giveXyz(shape_of(live_object(call, no_object_line).geom()).sides);
}

void get_obj_rot(script_call& call) {
    const mat34 rotation = geom_world_rotation(live_object(call).geom());
    script_table elements = call.giveTable();
    // Elements are appended in the order script_matrix yields them, and scripts index by that
    // order. The usage text promises 16 of them, so the flat layout is part of the interface.
    for (const double element : script_matrix(rotation)) {
        elements.append(element);
    }
}

// The reader is fixed in the table row, so linear and angular velocity share this code.
template <dvec3 (*read)(dBodyID)>
void get_object_vector(script_call& call) {
    call.giveXyz(read(live_object(call).body()));
}

// auto accepts a member of any type, so flag, visible and bounce can all be read through one
// template.
template <auto field>
void get_object_field(script_call& call) {
    call.give(live_object(call).record().*field);
}

void get_obj_mass(script_call& call) {
    call.give(body_mass(live_object(call).body()));
}

// Shared by position, rotation and force. The edit reports success as a bool, which goes to
// require instead of being dropped. vector(2) covers arguments 2 to 4, hence the four arguments in
// the table.
template <bool (*edit)(int, dvec3)>
void edit_object(script_call& call) {
    const int object = object_number(call);
    call.require(edit(object, call.vector(2)));
}

void set_obj_sides(script_call& call) {
    const int object = object_number(call);
    const dvec3 sides = call.vector(2);
    // A single zero is enough to refuse: 1, 0, 2 fails, and the object keeps its old sides because
    // the edit hasn't run yet.
    if (sides.x == 0 || sides.y == 0 || sides.z == 0) {
        call.fail("This function cannot take in 0 values");
    }
    call.require(edit_object_sides(object, sides));
}

void set_obj_color(script_call& call) {
    env_obj& record = object_record(call);
    // All four channels are read before the assignment, so a bad argument leaves the old colour
    // whole.
    record.color = {call.real(2), call.real(3), call.real(4), call.real(5)};
}

// Only for int members that can be stored as they are. Bounce and mass have setters of their own,
// since they go through edit functions.
template <int env_obj::*field>
void set_object_field(script_call& call) {
    env_obj& record = object_record(call);
    record.*field = call.integer(2);
}

void set_obj_bounce(script_call& call) {
    const int object = object_number(call);
    call.require(edit_object_bounce(object, call.number(2)));
}

void set_obj_mass(script_call& call) {
    const int object = object_number(call);
    const double mass = call.number(2);
    // An object without a body has no mass to change, so the request counts as done. The null test
    // has to come first: it keeps edit_object_mass from running on such an object.
    call.require(get_env_obj(object)->body() == nullptr || edit_object_mass(object, mass));
}

// The counts include the object number, so one value makes two arguments, a vector four and a
// colour five.
constexpr api_function functions[] = {
    {"get_obj_pos", get_obj_pos, needs::world, at_least(1), "Usage: x, y, z = get_obj_pos(object_index)\n"},
    {"set_obj_pos", edit_object<edit_object_pos>, needs::world, at_least(4),
     "Usage: set_obj_pos(object_index, x, y, z)\n"},
    {"get_obj_sides", get_obj_sides, needs::world, at_least(1),
     "Usage: side1, side2, side3 = get_obj_sides(object_index)\n"},
    {"set_obj_sides", set_obj_sides, needs::world, at_least(4),
     "Usage: set_obj_sides(object_index, side1, side2, side3)\n"},
    {"get_obj_rot", get_obj_rot, needs::world, at_least(1),
     "Usage: rot_table[16] = get_obj_rot(object_index)\n"},
    {"set_obj_rot", edit_object<edit_object_rot>, needs::world, at_least(4),
     "Usage: set_obj_rot(object_index, anglex, angley, anglez)\n"},
    {"set_obj_force", edit_object<edit_object_force>, needs::world, at_least(4),
     "Usage: set_obj_force(object_index, forcex, forcey, forcez)\n"},
    {"set_obj_color", set_obj_color, needs::world, at_least(5),
     "Usage: set_obj_color(object_index, r, g, b, a)\n"},
    {"get_obj_linear_vel", get_object_vector<body_linear_vel>, needs::world, at_least(1),
     "Usage: x, y, z = get_obj_lvel(object_index)\n"},
    {"get_obj_angular_vel", get_object_vector<body_angular_vel>, needs::world, at_least(1),
     "Usage: x, y, z = get_obj_avel(object_index)\n"},
    {"get_obj_flag", get_object_field<&env_obj::flag>, needs::world, at_least(1),
     "Usage: flag = get_obj_flag(object_index)\n"},
    {"set_obj_flag", set_object_field<&env_obj::flag>, needs::world, at_least(2),
     "Usage: set_obj_flag(object_index, flag)\n"},
    {"get_obj_vis", get_object_field<&env_obj::visible>, needs::world, at_least(1),
     "Usage: visibility = get_obj_vis(object_index)\n"},
    {"set_obj_vis", set_object_field<&env_obj::visible>, needs::world, at_least(2),
     "Usage: set_obj_vis(object_index, visibility)\n"},
    {"get_obj_bounce", get_object_field<&env_obj::bounce>, needs::world, at_least(1),
     "Usage: bounce = get_obj_bounce(object_index)\n"},
    {"set_obj_bounce", set_obj_bounce, needs::world, at_least(2),
     "Usage: set_obj_bounce(object_index, bouncyness)\n"},
    {"get_obj_mass", get_obj_mass, needs::world, at_least(1), "Usage: mass = get_obj_mass(object_index)\n"},
    {"set_obj_mass", set_obj_mass, needs::world, at_least(2), "Usage: set_obj_mass(object_index, mass)\n"},
};

} // namespace

api_group object_api() {
    return functions;
}

} // namespace zv
