#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace zv {

// What follows the line of a command.
enum class cmd_payload { text, block };

// One command of the line grammar that replays, game servers and the server list share.
struct cmd_entry {
    std::string_view name;
    cmd_payload payload = cmd_payload::text;
};

// Every command. Each stream brings its own column of handlers; see make_cmd_column.
inline constexpr auto cmd_table = std::to_array<cmd_entry>({
    {"NEWGAME"},
    {"RUN"},
    {"TEAMS"},
    {"ENGAGE"},
    {"WIN"},
    {"WIN2"},
    {"ID"},
    {"CONNECT"},
    {"BOUT"},
    {"SPECS"},
    {"SAY"},
    {"QAT"},
    {"POS"},
    {"HINGEFMAX"},
    {"HINGEVEL"},
    {"ANGVEL"},
    {"LINVEL"},
    {"P_QAT", cmd_payload::block},
    {"P_POS", cmd_payload::block},
    {"P_ANGVEL", cmd_payload::block},
    {"P_LINVEL", cmd_payload::block},
    {"WORLD"},
    {"CRUSH"},
    {"FRACT"},
    {"WHISPER"},
    {"CENTERPRINT"},
    {"BREAK"},
    {"DISCL"},
    {"GRIP"},
    {"B_GRIP"},
    {"GRAB"},
    {"SIZE"},
    {"JOINT"},
    {"B_JOINT"},
    {"READY"},
    {"BATCH"},
    {"GAME"},
    {"LOST"},
    {"BODCOL"},
    {"GRADCOL1"},
    {"GRADCOL2"},
    {"JFORCE"},
    {"JRELAX"},
    {"JREPLAY"},
    {"TRAILCOL"},
    {"ITEM"},
    {"DECAL"},
    {"TEXT"},
    {"SIG"},
    {"BELTNAME"},
    {"GHOST"},
    {"MONEY"},
    {"TEXBODY"},
    {"BMAPBODY"},
    {"TEXJOINT"},
    {"BMAPJOINT"},
    {"TEXTRAIL"},
    {"TEXGROUND"},
    {"UGC"},
    {"ECHO"},
    {"ZORVADIN"},
    {"SERVER"},
    {"DISCONNECT"},
    {"KICK"},
    {"FIGHT"},
    {"FIGHTNAME"},
    {"FRAME"},
    {"AUTHOR"},
    {"VERSION"},
    {"INFO"},
    {"CLIENTS"},
    {"FORWARD"},
    {"DESC"},
    {"EMOTE"},
    {"CAM"},
    {"FLAME0"},
    {"FLAME1"},
    {"FLAME2"},
    {"FLAME3"},
    {"FLAME4"},
    {"P_ENV", cmd_payload::block},
    {"EPOS"},
    {"EQAT"},
    {"EANGVEL"},
    {"ELINVEL"},
    {"ANNOUNCE"},
    {"RPG_STRENGTH"},
    {"RPG_SPEED"},
    {"RPG_DM_THRESH"},
    {"RPG"},
    {"ZORVLOBBY"},
    {"TEX"},
});

// The row of a command, or cmd_table.size() when there is none.
constexpr std::size_t find_cmd_row(std::string_view name) {
    return static_cast<std::size_t>(std::ranges::find(cmd_table, name, &cmd_entry::name) - cmd_table.begin());
}

} // namespace zv
