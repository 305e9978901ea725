#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace zv {

// Flags of a cmd_table row. The first three say what kind of line it is; only cmd_block changes how
// a line is read.
inline constexpr int cmd_body_state = 1;
inline constexpr int cmd_turn_input = 2;
inline constexpr int cmd_other = 4;
inline constexpr int cmd_block = 8; // a binary block follows the line

// One command of the line grammar that replays, game servers and the server list share.
struct cmd_entry {
    std::string_view name;
    int flags = cmd_other;

    // Whether a binary block follows the line.
    constexpr bool has_block() const { return (flags & cmd_block) != 0; }
};

// Every command. Each of the four parse contexts has its own column of handlers; see make_cmd_column.
inline constexpr auto cmd_table = std::to_array<cmd_entry>({
    {"NEWGAME", cmd_other},
    {"RUN", cmd_other},
    {"TEAMS", cmd_other},
    {"ENGAGE", cmd_other},
    {"WIN", cmd_other},
    {"WIN2", cmd_other},
    {"ID", cmd_other},
    {"CONNECT", cmd_other},
    {"BOUT", cmd_other},
    {"SPECS", cmd_other},
    {"SAY", cmd_other},
    {"QAT", cmd_body_state},
    {"POS", cmd_body_state},
    {"HINGEFMAX", cmd_body_state},
    {"HINGEVEL", cmd_body_state},
    {"ANGVEL", cmd_body_state},
    {"LINVEL", cmd_body_state},
    {"P_QAT", cmd_body_state | cmd_block},
    {"P_POS", cmd_body_state | cmd_block},
    {"P_ANGVEL", cmd_body_state | cmd_block},
    {"P_LINVEL", cmd_body_state | cmd_block},
    {"WORLD", cmd_body_state},
    {"CRUSH", cmd_body_state},
    {"FRACT", cmd_body_state},
    {"WHISPER", cmd_other},
    {"CENTERPRINT", cmd_other},
    {"BREAK", cmd_body_state},
    {"DISCL", cmd_body_state},
    {"GRIP", cmd_turn_input},
    {"B_GRIP", cmd_turn_input},
    {"GRAB", cmd_body_state},
    {"SIZE", cmd_body_state},
    {"JOINT", cmd_turn_input},
    {"B_JOINT", cmd_turn_input},
    {"READY", cmd_other},
    {"BATCH", cmd_turn_input},
    {"GAME", cmd_other},
    {"LOST", cmd_other},
    {"BODCOL", cmd_other},
    {"GRADCOL1", cmd_other},
    {"GRADCOL2", cmd_other},
    {"JFORCE", cmd_other},
    {"JRELAX", cmd_other},
    {"JREPLAY", cmd_other},
    {"TRAILCOL", cmd_other},
    {"ITEM", cmd_other},
    {"DECAL", cmd_other},
    {"TEXT", cmd_other},
    {"SIG", cmd_other},
    {"BELTNAME", cmd_other},
    {"GHOST", cmd_other},
    {"MONEY", cmd_other},
    {"TEXBODY", cmd_other},
    {"BMAPBODY", cmd_other},
    {"TEXJOINT", cmd_other},
    {"BMAPJOINT", cmd_other},
    {"TEXTRAIL", cmd_other},
    {"TEXGROUND", cmd_other},
    {"UGC", cmd_other},
    {"ECHO", cmd_other},
    {"ZORVADIN", cmd_other},
    {"SERVER", cmd_other},
    {"DISCONNECT", cmd_other},
    {"KICK", cmd_other},
    {"FIGHT", cmd_other},
    {"FIGHTNAME", cmd_other},
    {"FRAME", cmd_other},
    {"AUTHOR", cmd_other},
    {"VERSION", cmd_other},
    {"INFO", cmd_other},
    {"CLIENTS", cmd_other},
    {"FORWARD", cmd_other},
    {"DESC", cmd_other},
    {"EMOTE", cmd_other},
    {"CAM", cmd_other},
    {"FLAME0", cmd_other},
    {"FLAME1", cmd_other},
    {"FLAME2", cmd_other},
    {"FLAME3", cmd_other},
    {"FLAME4", cmd_other},
    {"P_ENV", cmd_body_state | cmd_block},
    {"EPOS", cmd_body_state},
    {"EQAT", cmd_body_state},
    {"EANGVEL", cmd_body_state},
    {"ELINVEL", cmd_body_state},
    {"ANNOUNCE", cmd_other},
    {"RPG_STRENGTH", cmd_other},
    {"RPG_SPEED", cmd_other},
    {"RPG_DM_THRESH", cmd_other},
    {"RPG", cmd_other},
    {"ZORVLOBBY", cmd_other},
    {"TEX", cmd_other},
});

// The row of a command, or cmd_table.size() when there is none.
constexpr std::size_t find_cmd_row(std::string_view name) {
    return static_cast<std::size_t>(std::ranges::find(cmd_table, name, &cmd_entry::name) - cmd_table.begin());
}

} // namespace zv
