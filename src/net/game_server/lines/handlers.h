#pragma once

#include "game/files/parse_cmd.h"
#include "game/state/player.h"

// The handlers of a game server's lines; server_lines.cpp says which line runs which. The server is a
// stranger, so each checks what it is given, and ignores what is out of range.
namespace zv {

// Whether a server may name this frame.
constexpr bool is_server_frame(int frame) {
    constexpr int max_frame = 100'000'000;
    return frame >= 0 && frame <= max_frame;
}

// The connection and the room.
void net_line_greeting(const cmd_args& args);
void net_line_id(const cmd_args& args);
void net_line_kick(const cmd_args& args);
void net_line_forward(const cmd_args& args);
void net_line_run(const cmd_args& args);
void net_line_bout(const cmd_args& args);
void net_line_specs(const cmd_args& args);
void net_line_clients(const cmd_args& args);
void net_line_echo(const cmd_args& args);
void net_line_ugc(const cmd_args& args);
void net_line_money(const cmd_args& args);
void net_line_ghost(const cmd_args& args);

// Chat.
void net_line_connect(const cmd_args& args);
void net_line_disconnect(const cmd_args& args);
void net_line_say(const cmd_args& args);
void net_line_whisper(const cmd_args& args);
void net_line_centerprint(const cmd_args& args);
void net_line_announce(const cmd_args& args);

// A player's turn and state; the line's number has named the player.
void net_line_joint(player& who, const cmd_args& args);
void net_line_grip(player& who, const cmd_args& args);
void net_line_batch(player& who, const cmd_args& args);
void net_line_emote(player& who, const cmd_args& args);
void net_line_quat(player& who, const cmd_args& args);
void net_line_pos(player& who, const cmd_args& args);
void net_line_angvel(player& who, const cmd_args& args);
void net_line_linvel(player& who, const cmd_args& args);
void net_line_hinge_fmax(player& who, const cmd_args& args);
void net_line_hinge_vel(player& who, const cmd_args& args);
void net_line_size(player& who, const cmd_args& args);
void net_line_crush(player& who, const cmd_args& args);
void net_line_fract(player& who, const cmd_args& args);
void net_line_break(player& who, const cmd_args& args);
void net_line_discl(player& who, const cmd_args& args);

// The state of the whole match.
void net_line_world(const cmd_args& args);
void net_line_env(const cmd_args& args);
void net_line_frame(const cmd_args& args);

// Results.
void set_result_from_game(const cmd_args& args);
void set_result_from_lost(const cmd_args& args);
void net_line_win(const cmd_args& args);
void net_line_win2(const cmd_args& args);

} // namespace zv
