/*
 * Splits a line from a chat room's server into a command name, a number and the text after the
 * first semicolon, then hands it to the handler that the table gives for that name. Some handlers
 * act at once on the room's tab or connection. Others store their line in buffers shared by the
 * rooms, until an INFO line prints them all together.
 */
#include "net/rooms/chat_room_lines.h"

#include "base/format.h"
#include "base/message_log.h"
#include "base/number_readers.h"
#include "base/text/strings.h"
#include "game/bouts/spectators.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace zv {
namespace {

// The views point into the line being parsed, so a handler must copy whatever it wants to keep.
struct room_line {
    std::string_view name;
    int number = 0;
    std::string_view text;
};

// What a room has said about itself, in the order in which an INFO line writes it to standard output.
enum report_buffer { greeting, info, clients, newgame, description, report_buffer_count };
std::array<fixed_string<1024>, report_buffer_count> chat_room_buffers;

// A later line of the same kind replaces the earlier one. "CLIENTS 2;amy" is kept as "CLIENTS 2;
// amy".
template <report_buffer Buffer>
void keep_for_report(ChatRoomConnection&, const room_line& line) {
    chat_room_buffers[Buffer] =
        tmp_sprintf("%.*s %i; %.*s", ZV_VIEW_ARGS(line.name), line.number, ZV_VIEW_ARGS(line.text));
}

void keep_greeting(ChatRoomConnection&, const room_line&) {
    chat_room_buffers[greeting] = "ZORVADIN 30";
}

// INFO completes a report: its own line is stored first, then the filled buffers are printed in
// enum order and cleared, so that the next report starts empty.
void write_report(ChatRoomConnection& room, const room_line& line) {
    keep_for_report<info>(room, line);
    for (auto& part : chat_room_buffers) {
        if (!part.empty()) {
            std::puts(part.c_str());
            part.clear();
        }
    }
}

void take_spectators(ChatRoomConnection& room, const room_line& line) {
    read_spectator_list(spectator_names[room.tab()], line.text);
}

void show_chat(ChatRoomConnection& room, const room_line& line) {
    chat_echo_to(room.tab(), line.text, msg_type::none);
}

void follow_forward(ChatRoomConnection& room, const room_line& line) {
    // This uses connect rather than connect_as, so the login already stored is sent to the new
    // address.
    room.connect(line.text);
}

struct room_command {
    std::string_view name;
    void (*handler)(ChatRoomConnection& room, const room_line& line);
};

constexpr auto chat_room_command_table = std::to_array<room_command>({
    {"ZORVADIN", keep_greeting},
    {"INFO", write_report},
    {"CLIENTS", keep_for_report<clients>},
    {"NEWGAME", keep_for_report<newgame>},
    {"DESC", keep_for_report<description>},
    {"SPECS", take_spectators},
    {"SAY", show_chat},
    {"FORWARD", follow_forward},
});

} // namespace

void parse_chat_room_line(ChatRoomConnection& room, std::string_view line) {
    line = str_trim(line);
    if (line.starts_with('#')) {
        return;
    }
    room_line parsed;
    if (!text_reader(line).scan_all(parsed.name, parsed.number)) {
        print_error("parse_cmd wrong start %.*s\n", ZV_VIEW_ARGS(line));
    }
    // Only the first semicolon separates: "SAY 0;one;two" gives the text "one;two". Without a
    // semicolon the text stays empty.
    if (const std::size_t semicolon = line.find(';'); semicolon != line.npos) {
        parsed.text = line.substr(semicolon + 1);
    }
    const auto* command = std::ranges::find(chat_room_command_table, parsed.name, &room_command::name);
    if (command != chat_room_command_table.end()) {
        command->handler(room, parsed);
    }
}

} // namespace zv
