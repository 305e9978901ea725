// The tables from which a ragdoll is built.
#pragma once

#include "base/vector.h"
#include "game/rules/game_rules.h"
#include "game/state/anatomy.h"

#include <array>

namespace zv {

enum class shape_kind { sphere = 0, box = 1, capsule = 2 };
enum class material_kind { flesh = 0, steel = 1 };

// Bits of the `flag` of a body, a joint or an object.
inline constexpr int flag_uncuttable = 0x2;
inline constexpr int flag_sharp = 0x2 | 0x4; // either bit
inline constexpr int flag_static = 0x8;
inline constexpr int flag_no_grab = 0x10;
inline constexpr int flag_no_dq = 0x20;

inline constexpr float default_density = 0.25f;

// A joint's dm_threshold when the rules' dismemberthreshold is to be used.
inline constexpr int threshold_from_rules = -1;

// A thrust comes every so many frames; never, with a period of 0.
constexpr bool thrust_is_due(int period, int frame) {
    return period > 0 && frame % period == 0;
}

struct body_template {
    const char* name = "";
    shape_kind shape = shape_kind::box;
    vec3 pos;
    vec3 sides;     // sphere: radius; capsule: radius and length
    vec3 alt_sides; // of a hand while it grips
    int flag = 0;
    bool ground = false; // collides with the ground
    vec3 color{1, 1, 1};
    material_kind material = material_kind::flesh;
    vec3 rot; // radians
    vec3 force;
    float density = default_density;
    int thrust_period = 0; // frames
    vec3 thrust;

    bool operator==(const body_template&) const = default;
};

struct joint_template {
    const char* name = "";
    vec3 anchor;
    vec3 axis;
    int body1 = no_body;
    int body2 = no_body;
    float radius = 0;
    float range_hi = 0;
    float range_lo = 0;
    float strength = 0;
    float velocity = 0;
    float fracture_hi = 0;
    float fracture_lo = 0;
    material_kind material = material_kind::flesh;
    vec3 color{1, 1, 1};
    int flag = 0;
    int dm_threshold = threshold_from_rules;

    bool operator==(const joint_template&) const = default;
};

struct fighter_template {
    std::array<body_template, body_count> bodies;
    std::array<joint_template, joint_count> joints;

    bool operator==(const fighter_template&) const = default;
};

// The fighter of the built-in world.
const fighter_template& default_fighter();

// The default fighter made wider by a, deeper by b and taller by c; 1 keeps a measure.
fighter_template scale_body_templates(float a, float b, float c);

// Gives a fighter the build, strength, speed and toughness of its role-playing attributes.
void apply_rpg_attributes(const rpg_attributes& attributes, fighter_template& fighter);

} // namespace zv
