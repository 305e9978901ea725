// The description of a world: its fighters, objects and the hinges between objects.
#pragma once

#include "base/fixed_string.h"
#include "base/vector.h"
#include "game/state/body_states.h"
#include "game/state/templates.h"

#include <array>
#include <cstddef>

namespace zv {

inline constexpr int max_env_objects = 16;
inline constexpr int max_env_joints = 16;
inline constexpr int no_object = -1;

inline constexpr float default_world_friction = 10000;

// The world's colour table, and its entries that the colour of a `world` block sets.
inline constexpr std::size_t world_color_count = 366;
inline constexpr std::size_t world_block_colors = 20;

using world_colors = std::array<float, world_color_count>;

// The table of a world that no mod has coloured.
constexpr world_colors default_world_colors() {
    world_colors colors;
    colors.fill(1);
    return colors;
}

// An environment object. A new record holds what a mod starts from.
struct env_obj {
    bool defined = false;
    int flag = 0;
    dvec3 pos{0, 0, 0.25};
    shape_kind shape = shape_kind::box;
    dvec3 sides{0.5, 0.5, 0.5};
    double mass = 0.1;
    rgba color{0, 1, 0, 1};
    int visible = 1;
    material_kind material = material_kind::steel;
    dvec3 rot; // radians
    vec3 force;
    int thrust_period = 0; // frames
    vec3 thrust;
    double bounce = 0.1;
    double friction = default_world_friction;

    bool moves() const { return defined && (flag & flag_static) == 0; }

    bool operator==(const env_obj&) const = default;
};

// A hinge between two environment objects.
struct env_joint {
    bool defined = false;
    int object_a = 0;
    int object_b = 0;
    vec3 anchor;
    vec3 axis;
    float range_hi = 0;
    float range_lo = 0;
    float strength = 0;
    float velocity = 0;
    int visible = 0;

    bool operator==(const env_joint&) const = default;
};

// A new record is the built-in world.
struct mod_world {
    // A ghost is built from the tables of its fighter.
    std::array<fighter_template, max_fighters> fighters{default_fighter(), default_fighter()};
    bool shared_tables = true; // the mod does not tell the fighters apart
    std::array<env_obj, max_env_objects> objects;
    std::array<env_joint, max_env_joints> object_joints;
    world_colors colors = default_world_colors();
    float world_friction = default_world_friction;
    bool own_surfaces = false; // objects use their own friction and bounce
    int version = 0;
    fixed_string<256> message;

    bool operator==(const mod_world&) const = default;
};

// The world in force.
inline mod_world active_mod_world;

// The state of the moving objects, packed: the k-th in table order takes entry k.
using object_states = body_states<max_env_objects>;

} // namespace zv
