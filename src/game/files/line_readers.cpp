/*
 * Turns the text or binary block of a state line into body, motor, grip and joint values. The list
 * and block readers fill a copy and assign it once its checks pass, so a refused line leaves the
 * caller's states as they were. The joint and grip readers go entry by entry instead, and a number
 * out of range does not cost the rest of the line.
 */
#include "game/files/line_readers.h"

#include "base/checks.h"
#include "base/format.h"
#include "base/number_readers.h"

#include <algorithm>
#include <array>

namespace zv {
namespace {

bool report_unusable() {
    print_error("skipped a state line with an unusable value\n");
    return false;
}

bool is_usable(dvec3 vector) {
    return is_bounded(vector);
}

bool is_usable(dquat rotation) {
    return is_rotation(rotation);
}

bool holds_only_numbers(std::string_view text) {
    text_reader reader(text);
    // Reads until a number fails; text left over at that point means that something else stood in
    // the line.
    while (reader.next_double()) {
    }
    return reader.at_end();
}

int fill_list(const cmd_args& args, std::span<dvec3> list) {
    return args.block.empty() ? parse_vec3_list(args.text, list) : fixed6_to_vec3s(args.block, list);
}

int fill_list(const cmd_args& args, std::span<dquat> list) {
    return args.block.empty() ? parse_vec4_list(args.text, list) : fixed6_to_quats(args.block, list);
}

template <typename List>
bool read_list(const cmd_args& args, List& list) {
    // Starts from the present values, so a short list keeps the rest. The check below covers the
    // whole copy, including entries that the line did not set.
    List read = list;
    if (!holds_only_numbers(args.text) || fill_list(args, read) == 0 ||
        !std::ranges::all_of(read, [](const auto& element) { return is_usable(element); })) {
        return report_unusable();
    }
    list = read;
    return true;
}

template <int Count>
bool read_states(const cmd_args& args, int state_bit, body_states<Count>& states) {
    switch (state_bit) {
    case state_bit_pos:
        return read_list(args, states.pos);
    case state_bit_quat:
        return read_list(args, states.quat);
    case state_bit_linvel:
        return read_list(args, states.linvel);
    // Any other bit is taken as angular velocity, so callers must pass one of the four.
    default:
        return read_list(args, states.angvel);
    }
}

// The state with this number, when it is not beyond the last one.
template <typename State>
std::optional<State> state_from(std::optional<int> number, State last) {
    // `last` itself is a valid state, hence the + 1.
    if (!number || !is_index(*number, static_cast<int>(last) + 1)) {
        return std::nullopt;
    }
    return static_cast<State>(*number);
}

} // namespace

bool read_fighter_states(const cmd_args& args, int state_bit, body_states<body_count>& states) {
    return read_states(args, state_bit, states);
}

bool read_object_states(const cmd_args& args, int state_bit, object_states& states) {
    return read_states(args, state_bit, states);
}

bool read_object_block(const cmd_args& args, object_states& states) {
    constexpr std::size_t values_per_object = 13;
    // Counts whole objects: a block of 30 values gives 2, and the 4 left over are ignored, as are
    // objects beyond the table.
    const std::size_t count = std::min(args.block.size() / values_per_object, states.pos.size());
    object_states read = states;
    for (std::size_t object = 0; object < count; ++object) {
        const fixed6_body_state state =
            fixed6_to_body_state(args.block.subspan(object * values_per_object).first<values_per_object>());
        // One bad rotation refuses the whole block, including the objects already read into the
        // copy.
        if (!is_usable(state.rotation)) {
            return report_unusable();
        }
        read.pos[object] = state.position;
        read.quat[object] = state.rotation;
        read.angvel[object] = state.angular_velocity;
        read.linvel[object] = state.linear_velocity;
    }
    states = read;
    // With fewer than 13 values nothing was read, and the result is false without a message.
    return count > 0;
}

void read_joint_states(std::string_view text, motor_states& states) {
    std::array<int, 2 * joint_count> numbers{};
    const int pairs = parse_int_pairs(text, numbers);
    // Pairs apply in order, so the last valid one for a joint counts.
    for (int pair = 0; pair < pairs; ++pair) {
        const int joint = numbers[2 * pair];
        const std::optional<motor_state> state = state_from(numbers[2 * pair + 1], motor_state::relax);
        if (is_index(joint, joint_count) && state) {
            states[joint] = *state;
        }
    }
}

void read_grips(std::string_view text, grip_states& grips) {
    text_reader reader(text);
    for (grip_state& grip : grips) {
        // Grips go by position. A missing number leaves the grip as it was, while an unknown one
        // sets it to `unchanged`.
        if (const std::optional<int> number = reader.next_int()) {
            grip = state_from(number, grip_state::released).value_or(grip_state::unchanged);
        }
    }
}

std::bitset<joint_count> read_joint_list(std::string_view text) {
    std::array<int, joint_count> joints{};
    const int count = parse_int_list(text, joints);
    std::bitset<joint_count> listed;
    for (const int joint : std::span(joints).first(count)) {
        // Checked first because `set` throws on a position outside the bitset. A joint listed
        // twice just sets its bit again.
        if (is_index(joint, joint_count)) {
            listed.set(joint);
        }
    }
    return listed;
}

} // namespace zv
