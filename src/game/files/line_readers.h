// Readers for the lines that replays and game servers both carry. What they let through is safe to
// hand to the physics.
#pragma once

#include "base/number_readers.h"
#include "game/files/parse_cmd.h"
#include "game/state/anatomy.h"
#include "game/state/body_states.h"
#include "game/state/mod_world.h"

#include <bitset>
#include <span>
#include <string_view>

namespace zv {

// Reads a POS, QAT, LINVEL or ANGVEL line, or its binary block, into the part of `states` that
// `state_bit` names. A short list fills what it has. False, with a message and nothing changed,
// when a value is unusable.
bool read_fighter_states(const cmd_args& args, int state_bit, body_states<body_count>& states);

// The same for an EPOS, EQAT, ELINVEL or EANGVEL line.
bool read_object_states(const cmd_args& args, int state_bit, object_states& states);

// The same for the block of a P_ENV line, which holds all four for each moving object.
bool read_object_block(const cmd_args& args, object_states& states);

// Reads the pairs of a JOINT line; those with an unknown joint or state are skipped.
void read_joint_states(std::string_view text, motor_states& states);

// Reads a GRIP line; an unknown state is no change.
void read_grips(std::string_view text, grip_states& grips);

// The joints that a CRUSH or FRACT line lists.
std::bitset<joint_count> read_joint_list(std::string_view text);

// Reads a FRAME line: the `injury` of each fighter and then, if they follow, each `score`.
template <typename Fighter>
void read_frame_totals(std::string_view text, std::span<Fighter> fighters) {
    text_reader reader(text);
    for (Fighter& fighter : fighters) {
        reader.scan(fighter.injury);
    }
    for (Fighter& fighter : fighters) {
        reader.scan(fighter.score);
    }
}

} // namespace zv
