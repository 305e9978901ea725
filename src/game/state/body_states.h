// The state of a group of bodies, as keyframes and server lines carry it.
#pragma once

#include "base/vector.h"

#include <array>

namespace zv {

// Which kinds of line a keyframe holds for a fighter, or the server has sent for this turn.
inline constexpr int state_bit_quat = 0x1;
inline constexpr int state_bit_linvel = 0x2;
inline constexpr int state_bit_angvel = 0x4;
inline constexpr int state_bit_pos = 0x8;
inline constexpr int state_bit_dismembered = 0x10;
inline constexpr int state_bit_result = 0x20;
inline constexpr int state_bit_hinge_vel = 0x40;
inline constexpr int state_bit_hinge_fmax = 0x80;
inline constexpr int state_bit_fractured = 0x100;
inline constexpr int state_bit_emote = 0x200;
inline constexpr int state_bit_lost = 0x800;

// Position, orientation and both velocities.
inline constexpr int state_bits_bodies = state_bit_quat | state_bit_linvel | state_bit_angvel | state_bit_pos;
// What a WORLD line vouches for.
inline constexpr int state_bits_world = state_bits_bodies | state_bit_dismembered | state_bit_fractured;
// All that a turn needs from the server.
inline constexpr int state_bits_complete = state_bits_world | state_bit_result;

// Where a body is and how it is turned.
struct body_pose {
    dvec3 position;
    dquat rotation;
};

template <int Count>
struct body_states {
    std::array<dvec3, Count> pos{};
    std::array<dquat, Count> quat{};
    std::array<dvec3, Count> linvel{};
    std::array<dvec3, Count> angvel{};

    bool operator==(const body_states&) const = default;
};

} // namespace zv
