/*
 * Takes in what the server says about players' turns and about the physics of the match. Turns go
 * into the pending fields of a player, body states into received, and breaks into
 * scheduled_breaks. Bits in received_bits record which kinds of state have come, so that other
 * code can tell new data from old. Hinge values and body sizes are also applied at once, while the
 * rest is stored for later use.
 */
#include "net/game_server/lines/handlers.h"

#include "base/checks.h"
#include "base/number_readers.h"
#include "base/text/strings.h"
#include "game/fighter/ragdoll.h"
#include "game/files/line_readers.h"
#include "game/match/server_state.h"
#include "game/state/world_state.h"
#include "net/events.h"

namespace zv {
namespace {

constexpr int emote_seconds = 10;

// The value of a BATCH line that closes a player's batch; any other selects a batch.
constexpr int end_of_batch = -1;

void set_player_ready(player& who) {
    // Set before the callback, so that whoever listens already finds the player ready.
    who.ready = true;
    on_net.player_ready();
}

void receive_states(player& who, const cmd_args& args, int state_bit) {
    // The bit is set only after a successful read; a block that is refused does not count as
    // received.
    if (read_fighter_states(args, state_bit, who.received)) {
        who.received_bits |= state_bit;
    }
}

// A number that the physics could not take leaves the value it would replace.
void read_hinge_values(std::string_view text, std::array<double, joint_count>& values) {
    // Read into a scratch array first, so that a bad number never reaches the values in use. If
    // the second of three numbers is out of bounds, joints 0 and 2 take theirs, joint 1 keeps its
    // old one, and joints past the count stay untouched.
    std::array<double, joint_count> numbers{};
    const int count = parse_double_list(text, numbers);
    for (int joint = 0; joint < count; ++joint) {
        if (is_bounded(numbers[joint])) {
            values[joint] = numbers[joint];
        }
    }
}

void schedule_listed_breaks(player& who, std::string_view text, break_kind type) {
    const auto listed = read_joint_list(text);
    for (int joint = 0; joint < joint_count; ++joint) {
        if (listed[joint]) {
            // A list names joints but no frame, so just the type is written and the frame already
            // stored for the joint stays.
            who.scheduled_breaks[joint].type = type;
        }
    }
}

void schedule_break(player& who, std::string_view text, break_kind type) {
    int frame = 0;
    int joint = no_joint;
    // Both numbers must be there and in range, or the schedule stays as it was. "1200 4" sets
    // joint 4 to break at frame 1200, replacing type and frame together.
    if (text_reader(text).scan_all(frame, joint) && is_server_frame(frame) && is_index(joint, joint_count)) {
        who.scheduled_breaks[joint] = {type, frame};
    }
}

} // namespace

void net_line_joint(player& who, const cmd_args& args) {
    // The joints are stored before the player is reported ready, since the callback may look at
    // them.
    read_joint_states(args.text, who.pending_state);
    set_player_ready(who);
}

void net_line_grip(player& who, const cmd_args& args) {
    // Grips alone do not make a player ready; a JOINT line or the end of a batch does.
    read_grips(args.text, who.pending_grip);
}

void net_line_batch(player& who, const cmd_args& args) {
    const std::optional<int> value = text_reader(args.text).next_int();
    // Three cases: -1 closes the batch and makes the player ready, another number selects a batch,
    // and a text without a number changes nothing.
    if (value == end_of_batch) {
        set_player_ready(who);
    } else if (value) {
        who.batch = *value;
    }
}

void net_line_emote(player& who, const cmd_args& args) {
    set_player_emote(who.slot, str_trim(args.text), emote_seconds);
}

void net_line_quat(player& who, const cmd_args& args) {
    receive_states(who, args, state_bit_quat);
}

void net_line_pos(player& who, const cmd_args& args) {
    receive_states(who, args, state_bit_pos);
}

void net_line_angvel(player& who, const cmd_args& args) {
    receive_states(who, args, state_bit_angvel);
}

void net_line_linvel(player& who, const cmd_args& args) {
    receive_states(who, args, state_bit_linvel);
}

void net_line_hinge_fmax(player& who, const cmd_args& args) {
    // The numbers must be in received before they are applied; joints that the line leaves out are
    // applied with the values they had.
    read_hinge_values(args.text, who.received.hinge_fmax);
    apply_received_hinge_forces(who);
    who.received_bits |= state_bit_hinge_fmax;
}

void net_line_hinge_vel(player& who, const cmd_args& args) {
    read_hinge_values(args.text, who.received.hinge_vel);
    apply_received_hinge_velocities(who);
    who.received_bits |= state_bit_hinge_vel;
}

void net_line_size(player& who, const cmd_args& args) {
    text_reader reader(args.text);
    for (int pair = 0; pair < hand_count; ++pair) {
        int body = no_body;
        int grown = 0;
        // Pairs are judged one by one, so a body out of range does not stop the next pair. In "3 1
        // 5 0", body 3 gets its gripping size and body 5 its normal one; any second number but 1
        // means normal.
        if (reader.scan_all(body, grown) && is_index(body, body_count)) {
            apply_body_sides(who, body, grown == 1 ? body_size::gripping : body_size::normal);
        }
    }
}

void net_line_crush(player& who, const cmd_args& args) {
    schedule_listed_breaks(who, args.text, break_kind::dismembered);
    // A list sets a bit, whereas the single breaks of BREAK and DISCL lines only enter the
    // schedule.
    who.received_bits |= state_bit_dismembered;
}

void net_line_fract(player& who, const cmd_args& args) {
    schedule_listed_breaks(who, args.text, break_kind::fractured);
    who.received_bits |= state_bit_fractured;
}

void net_line_break(player& who, const cmd_args& args) {
    schedule_break(who, args.text, break_kind::dismembered);
}

void net_line_discl(player& who, const cmd_args& args) {
    schedule_break(who, args.text, break_kind::fractured);
}

void net_line_world(const cmd_args&) {
    // Nothing in the line is read; its arrival alone sets the bits.
    world.received_bits |= state_bits_world;
}

void net_line_env(const cmd_args& args) {
    if (read_object_block(args, world.received_objects)) {
        // Raised only when the whole read succeeds, so a refused block does not announce objects.
        world.received_objects_pending = true;
    }
}

void net_line_frame(const cmd_args& args) {
    read_frame_totals(args.text, fighters());
}

} // namespace zv
