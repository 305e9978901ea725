// How things feel where they touch.
#pragma once

namespace zv::physics_params {

// Of the fighters' bodies and joints.
inline constexpr float part_friction = 0.3f;
inline constexpr float part_bounce = 0.1f;

inline constexpr float ground_bounce = 0.1f;
inline constexpr float blood_bounce = 3;

// The speeds below which nothing bounces: between two parts, for blood, and for any other pair.
inline constexpr float part_bounce_speed = 0.05f;
inline constexpr float blood_bounce_speed = 0.01f;
inline constexpr float bounce_speed = 0.3f;

// How far a contact gives way; one with an object is much harder.
inline constexpr float softness = 0.1f;
inline constexpr float object_softness = 0.001f;

} // namespace zv::physics_params
