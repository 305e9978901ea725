/*
 * Holds the built-in fighter as two constant tables and derives other builds from them. Scaling
 * copies the tables, then moves each joint anchor and body position through the same function, so
 * that bodies and hinges stay matched, and resizes each body according to its shape. Role-playing
 * attributes come on top: first the build, which replaces the whole fighter, then strength, speed
 * and threshold for each joint.
 */
#include "game/state/templates.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

constexpr shape_kind sphere = shape_kind::sphere;
constexpr shape_kind box = shape_kind::box;
constexpr shape_kind capsule = shape_kind::capsule;
constexpr vec3 skin{0.95, 0.8, 0.8};
constexpr vec3 fist{0.22, 0.22, 0.22};
constexpr vec3 open_hand{0.3, 0.1, 0.15};
constexpr int hand_flag = 1;

// clang-format off
constexpr std::array<body_template, body_count> default_bodies{{
    // name       shape    pos                 sides              alt_sides  flag       ground color
    {"head",      sphere,  {1, 0.85, 2.65},    {0.2, 0, 0},       {},        0,         true},
    {"breast",    box,     {1, 0.9, 2.2},      {0.2, 0.1, 0.3}},
    {"chest",     box,     {1, 0.9, 1.95},     {0.5, 0.15, 0.2}},
    {"stomach",   box,     {1, 0.95, 1.75},    {0.35, 0.15, 0.2}},
    {"groin",     box,     {1, 1, 1.55},       {0.2, 0.15, 0.2}},
    {"r_pecs",    box,     {0.75, 0.9, 2.15},  {0.2, 0.15, 0.2}},
    {"r_biceps",  box,     {0.45, 0.9, 2.3},   {0.4, 0.2, 0.2}},
    {"r_triceps", box,     {0.05, 0.9, 2.3},   {0.4, 0.1, 0.1}},
    {"l_pecs",    box,     {1.25, 0.9, 2.15},  {0.2, 0.15, 0.2}},
    {"l_biceps",  box,     {1.55, 0.9, 2.3},   {0.4, 0.2, 0.2}},
    {"l_triceps", box,     {1.95, 0.9, 2.3},   {0.4, 0.1, 0.1}},
    {"r_hand",    box,     {-0.35, 0.85, 2.3}, fist,              open_hand, hand_flag, true,  skin},
    {"l_hand",    box,     {2.35, 0.85, 2.3},  fist,              open_hand, hand_flag, true,  skin},
    {"r_butt",    box,     {0.8, 1, 1.45},     {0.1, 0.1, 0.1}},
    {"l_butt",    box,     {1.2, 1, 1.45},     {0.1, 0.1, 0.1}},
    {"r_thigh",   capsule, {0.8, 1, 1.1},      {0.12, 0.3, 0}},
    {"l_thigh",   capsule, {1.2, 1, 1.1},      {0.12, 0.3, 0.2}},
    {"l_leg",     capsule, {1.2, 1, 0.5},      {0.13, 0.3, 0}},
    {"r_leg",     capsule, {0.8, 1, 0.5},      {0.13, 0.3, 0}},
    {"r_foot",    box,     {0.8, 0.9, 0.1},    {0.2, 0.5, 0.08},  {},        0,         true,  skin},
    {"l_foot",    box,     {1.2, 0.9, 0.1},    {0.2, 0.5, 0.08},  {},        0,         true,  skin},
}};

constexpr vec3 x_axis{1, 0, 0};
constexpr vec3 y_axis{0, 1, 0};
constexpr vec3 z_axis{0, 0, 1};

// Rows are found by joint_index, so they must keep the order of that enum. After the radius come
// the upper and lower range, strength, velocity, and the upper and lower fracture limits.
constexpr std::array<joint_template, joint_count> default_joints{{
    // name        anchor             axis    body1           body2           radius range   motor  fracture
    {"neck",       {1, 0.9, 2.5},     x_axis, body_breast,    body_head,      0.11, 0.5, -0.5, 1, 50, 2.4, -1},
    {"chest",      {1, 0.9, 2.05},    z_axis, body_breast,    body_chest,     0.18, 1, -1,     4, 20, 1.3, -1.3},
    {"lumbar",     {1, 0.95, 1.85},   y_axis, body_chest,     body_stomach,   0.16, 0.5, -0.5, 3, 5,  1.8, -1.8},
    {"abs",        {1, 1, 1.65},      x_axis, body_groin,     body_stomach,   0.14, 0.4, -0.6, 3, 5,  1.8, -0.8},
    {"r_pecs",     {0.85, 0.85, 2.2}, z_axis, body_r_pecs,    body_breast,    0.18, 1.5, -0.7, 3, 15, 1.5, -1.3},
    {"r_shoulder", {0.65, 0.9, 2.3},  y_axis, body_r_biceps,  body_r_pecs,    0.18, 1.2, -1.2, 4, 20, 1.5, -1.3},
    {"r_elbow",    {0.25, 0.9, 2.3},  z_axis, body_r_triceps, body_r_biceps,  0.16, 2.3, 0.05, 2, 40, 2.3, -1.5},
    {"l_pecs",     {1.15, 0.85, 2.2}, z_axis, body_breast,    body_l_pecs,    0.18, 1.5, -0.7, 3, 15, 1.5, -1.3},
    {"l_shoulder", {1.35, 0.9, 2.3},  y_axis, body_l_pecs,    body_l_biceps,  0.18, 1.2, -1.2, 4, 20, 1.5, -1.3},
    {"l_elbow",    {1.75, 0.9, 2.3},  z_axis, body_l_biceps,  body_l_triceps, 0.16, 2.3, 0.05, 2, 40, 2.3, -1.5},
    {"r_wrist",    {-0.2, 0.9, 2.3},  z_axis, body_r_hand,    body_r_triceps, 0.11, 2, -0.3,   2, 60, 2, -2},
    {"l_wrist",    {2.2, 0.9, 2.3},   z_axis, body_l_triceps, body_l_hand,    0.11, 2, -0.3,   2, 60, 2, -2},
    {"r_glute",    {0.9, 1.1, 1.51},  y_axis, body_r_butt,    body_groin,     0.16, 1.2, -0.2, 4, 10, 1.9, -0.2},
    {"l_glute",    {1.1, 1.1, 1.51},  y_axis, body_groin,     body_l_butt,    0.16, 1.2, -0.2, 4, 10, 1.9, -0.2},
    {"r_hip",      {0.79, 1, 1.4},    x_axis, body_r_thigh,   body_r_butt,    0.16, 1, -1.8,   2, 12, 1.8, -1.8},
    {"l_hip",      {1.21, 1, 1.4},    x_axis, body_l_thigh,   body_l_butt,    0.16, 1, -1.8,   2, 12, 1.8, -1.8},
    {"r_knee",     {0.8, 1, 0.8},     x_axis, body_r_leg,     body_r_thigh,   0.14, 2.3, 0,    4, 40, 2.3, -1.8},
    {"l_knee",     {1.2, 1, 0.8},     x_axis, body_l_leg,     body_l_thigh,   0.14, 2.3, 0,    4, 40, 2.3, -1.8},
    {"r_ankle",    {0.8, 1.05, 0.25}, x_axis, body_r_foot,    body_r_leg,     0.11, 1.1, -0.3, 1, 8,  2.5, -0.7},
    {"l_ankle",    {1.2, 1.05, 0.25}, x_axis, body_l_foot,    body_l_leg,     0.11, 1.1, -0.3, 1, 8,  2.5, -0.7},
}};
// clang-format on

constexpr fighter_template default_tables{default_bodies, default_joints};

// How much wider, deeper and taller a fighter is made.
struct build {
    float width;
    float depth;
    float height;
};

bool is_arm(int body) {
    return body == body_r_biceps || body == body_r_triceps || body == body_l_biceps ||
           body == body_l_triceps || is_hand(body);
}

// The shoulders are left out on purpose: their x must stay put, because the arms are stretched
// from there.
bool is_arm_joint(int joint) {
    return joint == joint_r_elbow || joint == joint_l_elbow || is_wrist(joint);
}

// Arms point sideways, so they grow with the height, outward from their shoulder.
vec3 scaled_point(vec3 point, bool on_arm, build scale) {
    if (on_arm) {
        // The body is centred on x = 1, with the right side below it.
        const int shoulder = point.x < 1 ? joint_r_shoulder : joint_l_shoulder;
        const float shoulder_x = default_joints[shoulder].anchor.x;
        // The unscaled anchor is the fixed point. At a height of 1.5 the right elbow goes from
        // 0.25 to 0.65 + 1.5 * (0.25 - 0.65) = 0.05.
        point.x = shoulder_x + scale.height * (point.x - shoulder_x);
    }
    // Width moves no point; it only changes sizes. Depth is measured from y = 1 and the result
    // stays relative to it, so at a depth of 1 a y of 0.9 becomes -0.1. Height is measured from z
    // = 0, which keeps the feet at the ground.
    return {point.x, scale.depth * (point.y - 1), scale.height * point.z};
}

vec3 scaled_capsule(vec3 sides, build scale) {
    constexpr float min_length = 0.01f;
    const float radius = scale.width * sides.x;
    // The height applies to the whole capsule, both round ends included, and the new ends are then
    // taken off. A thigh of radius 0.12 and length 0.3 measures 0.54; at width 2 and height 1.5
    // that gives 0.81 - 0.48 = 0.33. A wide, short build could go below zero, hence the minimum.
    return {radius, std::max(scale.height * (2 * sides.x + sides.y) - 2 * radius, min_length), sides.z};
}

vec3 scaled_box(int body, vec3 sides, build scale) {
    constexpr float right_arm_stretch = 1.6f;
    if (!is_arm(body)) {
        return {scale.width * sides.x, scale.depth * sides.y, scale.height * sides.z};
    }
    // Hands keep their length whatever the height, but still follow depth and width.
    float length_scale = is_hand(body) ? 1 : scale.height;
    if (body == body_r_biceps || body == body_r_triceps) {
        // This applies even at a height of 1: the right biceps goes from 0.4 to 0.64, while the
        // left stays at 0.4.
        length_scale *= right_arm_stretch;
    }
    // An arm lies along x, so height lengthens x, and width thickens z instead of x.
    return {length_scale * sides.x, scale.depth * sides.y, scale.width * sides.z};
}

float from_percent(int percent) {
    // The cast comes first because an integer division would turn 150 into 1 instead of 1.5.
    return static_cast<float>(percent) / 100;
}

} // namespace

const fighter_template& default_fighter() {
    return default_tables;
}

fighter_template scale_body_templates(float a, float b, float c) {
    const build scale{a, b, c};
    // Each call starts from the default tables, so scaling does not add up over calls.
    fighter_template scaled = default_tables;
    for (int joint = 0; joint < joint_count; ++joint) {
        joint_template& row = scaled.joints[joint];
        row.anchor = scaled_point(row.anchor, is_arm_joint(joint), scale);
        // The root makes joints grow more slowly than the bodies: a width of 4 only doubles the
        // radius.
        row.radius *= std::sqrt(scale.width);
    }
    for (int body = 0; body < body_count; ++body) {
        body_template& row = scaled.bodies[body];
        row.pos = scaled_point(row.pos, is_arm(body), scale);
        // The head is a sphere and matches neither branch: it moves with the build but keeps its
        // size. The alt_sides of the hands are not scaled either.
        if (row.shape == capsule) {
            row.sides = scaled_capsule(row.sides, scale);
        } else if (row.shape == box) {
            row.sides = scaled_box(body, row.sides, scale);
        }
    }
    return scaled;
}

void apply_rpg_attributes(const rpg_attributes& attributes, fighter_template& fighter) {
    // A build needs all three measures; if one is 0 or less, the fighter keeps the tables it came
    // with.
    if (attributes.scale_a > 0 && attributes.scale_b > 0 && attributes.scale_c > 0) {
        // This overwrites every row, including changes a mod made, so it must come before the loop
        // below, whose results it would otherwise wipe out.
        fighter = scale_body_templates(from_percent(attributes.scale_a), from_percent(attributes.scale_b),
                                       from_percent(attributes.scale_c));
    }
    for (joint_template& row : fighter.joints) {
        if (attributes.strength > 0) {
            // Strength and speed multiply what the row holds: 150 turns the chest's 4 into 6.
            // Without a build, a second call on the same fighter would multiply again, giving 9.
            row.strength *= from_percent(attributes.strength);
        }
        if (attributes.speed > 0) {
            row.velocity *= from_percent(attributes.speed);
        }
        if (attributes.dm_threshold > 0) {
            // The threshold is taken as it is, not as a percentage. At 0 or less the row keeps its
            // own, which may be threshold_from_rules.
            row.dm_threshold = attributes.dm_threshold;
        }
    }
}

} // namespace zv
