/*
 * Builds the client's lines and sends them to the game server, or to a chat room when a tab
 * belongs to one. The senders here go through net_send_line, where a failed send also ends in the
 * loss of contact, so most callers ignore the result. Some leave state for the receiving side: the
 * account name, the partner of a whisper and the pending result.
 */
#include "net/game_server/senders.h"

#include "base/account.h"
#include "base/files.h"
#include "base/format.h"
#include "base/message_log.h"
#include "base/options.h"
#include "base/text/strings.h"
#include "game/state/player.h"
#include "game/state/server_result.h"
#include "net/game_server/client.h"
#include "net/rooms/chat_rooms.h"

#include <algorithm>

namespace zv {
namespace {

constexpr std::string_view stats_file = "data/stats.dat";
constexpr std::size_t max_whisper_line = 510;

using turn_line = fixed_string<2048>;

bool send_turn_line(const turn_line& line) {
    const bool sent = net_send_line(line);
    if (!sent) {
        print_error("Unable to net_send_buf %s\n", line.c_str());
    }
    return sent;
}

// A batched turn of player 0 that holds with the left hand, as value 1, and not with the right, as
// value 0, reads "B_GRIP 0;1 0".
turn_line grip_line(const char* prefix, const player& who) {
    return tmp_sprintf("%sGRIP %i;%i %i", prefix, who.slot, static_cast<int>(who.pending_grip[hand_left]),
                       static_cast<int>(who.pending_grip[hand_right]));
}

turn_line joint_line(const char* prefix, const player& who) {
    turn_line line = tmp_sprintf("%sJOINT %i;", prefix, who.slot);
    for (int joint = 0; joint < joint_count; ++joint) {
        // Joints without a pending state are left out: if player 0 has just joint 3 in state 1,
        // the line is "JOINT 0; 3 1".
        if (who.pending_state[joint] != motor_state::none) {
            line += tmp_sprintf(" %i %i", joint, static_cast<int>(who.pending_state[joint]));
        }
    }
    return line;
}

} // namespace

bool net_send_line(std::string_view line) {
    const bool sent = game_socket.net_send_buf(line);
    if (!sent) {
        net_lost_contact();
    }
    return sent;
}

bool net_send_to_tab(int tab, std::string_view line) {
    ChatRoomConnection* room = chat_room_of_tab(tab);
    // A tab needs both a room connection and the type of a room; otherwise the line goes to the
    // game server.
    if (room == nullptr || chat_channels[tab].type != channel_type::room) {
        return net_send_line(line);
    }
    const bool sent = room->send_line(line);
    if (!sent) {
        // A failure here costs the room's connection and leaves the game server's alone.
        room->lose_contact();
    }
    return sent;
}

void net_send_command(std::string_view command, std::string_view argument) {
    net_send_line(std::string(command).append(" ").append(argument));
}

void net_send_nick(std::string_view name) {
    const std::string nick = sanitize_nick(name);
    // The name is stored before it is sent, and cleaning may leave nothing of it, hence the
    // fallback.
    account_name = nick.empty() ? "Unnamed" : nick;
    net_send_command("NICK", account_name);
}

void net_send_mlogin(std::string_view name, std::string_view password) {
    if (net_is_connected()) {
        net_send_line(mlogin_line(name, password));
    }
}

void net_send_stats() {
    // Reports that did not all go out are kept for the next server.
    if (const auto reports = read_lines(stats_file);
        reports && std::ranges::all_of(*reports, net_send_line)) {
        // Reached when each line went out, or when the file had none. The first failure ends the
        // sending and keeps the whole file, so lines that did go out are sent again next time.
        remove_file(stats_file);
    }
    net_send_line(string_printf("TUTORIAL 0;%s %i", account_name.c_str(), option_value(opt::beginner)));
}

void net_send_join(std::string_view room) {
    if (net_is_connected()) {
        net_send_command("join", room);
    }
}

void net_send_ready() {
    net_send_line("READY");
    server_result.pending = true;
}

void net_send_turn(int player, turn_kind kind) {
    auto* who = get_player(player);
    const char* prefix = kind == turn_kind::batched ? "B_" : "";
    // The grips go first; if they fail, the turn is not marked and the joints are not sent.
    if (who != nullptr && send_turn_line(grip_line(prefix, *who))) {
        who->turn_sent = true;
        send_turn_line(joint_line(prefix, *who));
    }
}

void net_send_batch_end(int player) {
    // The -1 is the same mark that net_line_batch takes as the end of a batch.
    net_send_line(tmp_sprintf("BATCH %i;-1", player));
}

void net_send_whisper(std::string_view name, std::string_view text) {
    // Kept before sending, and in full, because the server's echo does not name the recipient.
    whisper_partner = name;
    const std::string line = string_printf("whisper %.*s %.*s", ZV_VIEW_ARGS(name), ZV_VIEW_ARGS(text));
    // The limit covers the whole line: "whisper bob " uses 12 of the 510 characters and leaves 498
    // for the text. A shorter line passes unchanged.
    net_send_line(line.substr(0, max_whisper_line));
}

} // namespace zv
