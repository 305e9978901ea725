/*
 * Holds the console's commands as one constant table and finds a row by name or alias. A row
 * carries the handler together with the facts that others check before calling it: whether an
 * argument must be given, whether a match is needed, and what a server may do with the command.
 * The handlers themselves check none of this on the table's behalf, so a row's fields decide how
 * console_exec treats it. Commands that take a password are matched more loosely than the others,
 * so that they are recognised in any case.
 */
#include "app/console/command_table.h"

#include "app/console/display_commands.h"
#include "app/console/game_commands.h"
#include "app/console/log_commands.h"
#include "app/console/online_commands.h"
#include "app/lifetime.h"
#include "base/message_log.h"
#include "base/text/strings.h"
#include "net/rooms/chat_rooms.h"
#include "scene/looks/player_looks.h"

#include <algorithm>

namespace zv {

namespace {

// The handler of a command that takes no argument.
template <void (*Action)()>
void bare(std::string_view) {
    // Drops the argument. Each action becomes a function of its own with the signature that the
    // run field needs, so plain functions without parameters can stand in the table.
    Action();
}

// Old profiles may still hold the command.
void ignored(std::string_view) {}

// These are named one by one because command_argument and command_risk both have a none, and using
// enum for both would make the names clash.
constexpr command_argument no_text = command_argument::none;
constexpr command_argument required = command_argument::required;
constexpr command_argument optional = command_argument::optional;
using enum command_scope;
using enum command_listing;
using enum command_risk;

// The last field may be left out and then means no risk, which lets a server run the command with
// any argument, though not with redirected output. A new command that writes or reads files,
// starts a program, deletes stored data or takes a password therefore needs its risk spelled out.
// Scope works in a similar way: only multiplayer stops a command from running, while single_player
// merely affects the help. An argument marked none is emptied before the handler sees it, whereas
// one marked optional is passed on as typed.
constexpr console_cmd commands[] = {
    {"clear", "cl", "- Clears the chat", bare<chat_clear_all>, no_text, always, full},
    {"chatlines", "chl", "num", cmd_chat_lines, required, always, full},
    {"set", "se", "<name> [value]", cmd_set, optional, always, full},
    {"emote", "em", "message", cmd_emote, required, multiplayer, brief},
    {"spec", "sp", "- Spectate", bare<cmd_spec>, no_text, multiplayer, brief},
    {"enter", "en", "- Re-join", bare<cmd_enter>, no_text, multiplayer, brief},
    {"addbuddy", "ab", "playername", cmd_add_buddy, required, always, brief},
    {"removebuddy", "rb", "playername", cmd_remove_buddy, required, always, brief, writes},
    {"listbuddy", "lb", "- Lists your buddies", bare<cmd_list_buddies>, no_text, always, brief},
    {"list", "li", "- Lists all servers", bare<cmd_list>, no_text, always, brief},
    {"refresh", "rf", "- Refresh servers list", bare<cmd_refresh>, no_text, always, brief},
    {"search", "sa", "playername", cmd_search, optional, always, brief},
    {"download", "dl", "playername", cmd_download, required, always, brief, reads},
    {"join", "jo", "room", join_room, optional, always, brief},
    {"chat", "ch", "room", cmd_chat, required, always, brief},
    {"rpg", "rp", "x y z sp e st", cmd_rpg, required, always, brief},
    {"reset", "rt", "", bare<cmd_reset>, no_text, always, brief},
    {"pass", "pa", "<password>", cmd_pass, required, multiplayer, full, password},
    {"operator", "op", "username", cmd_op, required, multiplayer, full},
    {"deoperator", "deop", "username", cmd_deop, required, multiplayer, full},
    {"login", "lo", "user pwd", cmd_login, optional, multiplayer, full, name_and_password},
    {"rememberme", "rm", "", bare<cmd_remember_me>, no_text, always, full, writes},
    {"forgetme", "fm", "", bare<cmd_forget_me>, no_text, always, full, writes},
    {"history", "hi", "", bare<cmd_history>, no_text, always, full},
    {"closetab", "ct", "", bare<cmd_close_tab>, no_text, always, full},
    {"addtab", "at", "name", cmd_add_tab, required, always, full},
    {"specall", "spa", "", bare<cmd_specall>, no_text, multiplayer, full},
    {"kick", "ki", "playername", cmd_kick, required, multiplayer, full},
    {"mute", "mu", "playername", cmd_mute, required, multiplayer, full},
    {"unmute", "un", "playername", cmd_unmute, required, multiplayer, full},
    {"whisper", "wh", "playername msg", cmd_whisper, required, multiplayer, full},
    {"scramble", "scr", "", bare<cmd_scramble>, no_text, multiplayer, full},
    {"nudge", "nud", "playername pos", cmd_nudge, required, multiplayer, full},
    {"nudgeup", "nu", "playername", cmd_nudgeup, required, multiplayer, full},
    {"nudgedown", "nd", "playername", cmd_nudgedown, required, multiplayer, full},
    {"fspec", "fsp", "playername", cmd_fspec, required, multiplayer, full},
    {"fenter", "fe", "playername", cmd_fenter, required, multiplayer, full},
    {"fknock", "fk", "playername", cmd_fknock, required, multiplayer, full},
    {"lockdown", "ld", "", bare<cmd_lockdown>, no_text, multiplayer, full},
    {"knockout", "ko", "", bare<cmd_knockout>, no_text, multiplayer, full},
    {"loadmod", "lm", "sambo.zvm", cmd_load_mod, required, single_player, brief, reads},
    {"loadscript", "ls", "testlua.lua", cmd_load_script, required, always, full, reads},
    {"removehooks", "rh", "hook", cmd_remove_hooks, required, always, full},
    {"jointsound", "js", "0|1", cmd_joint_sound, optional, always, full},
    {"resolution", "re", "w h", cmd_resolution, required, always, brief},
    {"frameskip", "fs", "0|1", ignored, optional, always, full},
    {"option", "opt", "<key> <#>", cmd_option, required, always, full, sets_option},
    {"zoomplayer", "zp", "0|1", cmd_zoom_player, required, always, full},
    {"smoothcamera", "smc", "0|1", cmd_smooth_camera, optional, always, full},
    {"smartcamera", "sc", "0|1", cmd_smart_camera, required, always, full},
    {"exportworld", "ew", "<file.zvm>", cmd_export_world, required, always, full, writes},
    {"exportrules", "er", "<file.zvm>", cmd_export_rules, required, always, full, writes},
    {"connect", "co", "ip:port", cmd_connect, required, always, full},
    {"disconnect", "di", "", bare<chat_room_close_current>, no_text, always, full},
    {"reconnect", "rec", "", bare<cmd_reconnect>, no_text, always, full},
    {"povshot", "ps", "filename.pov", cmd_povshot, required, always, full, writes},
    {"quit", "qu", "", bare<quit_app>, no_text, always, full},
    {"loadplayer", "lp", "<player name>", cmd_load_player, required, single_player, full, reads},
    {"loadgui", "lg", "<player name>", load_user_textures, required, always, full, reads},
    {"altimeter", "am", "0|1", cmd_altimeter, optional, always, brief},
    {"speedometer", "sm", "0|1", cmd_speedometer, optional, always, brief},
    {"benchmark", "bm", "0|1", cmd_benchmark, optional, always, full},
    {"clearblood", "cb", "", bare<cmd_clear_blood>, no_text, always, full},
    {"worldshader", "ws", "id x y z w", cmd_world_shader, required, always, full},
    {"loadworldshader", "lws", "shader.inc", cmd_load_world_shader, required, always, full, reads},
    {"exportworldshader", "ews", "shader.inc", cmd_export_world_shader, required, always, full, writes},
    {"loadreplay", "lr", "file", cmd_load_replay, required, always, full, reads},
    {"savereplay", "sr", "file", cmd_save_replay, required, always, full, writes},
    {"echo", "ec", "<type> message", cmd_echo, required, always, full},
    {"centerprint", "cp", "message", cmd_centerprint, required, always, full},
    {"exec", "ex", "<file.zvs>", cmd_exec, required, always, full, runs},
    {"ffmpeg", "ff", "infile outfile", cmd_ffmpeg, required, always, full, writes},
    {"printrpg", "pr", "player", cmd_print_rpg, required, always, full},
    {"depthoffield", "dof", "0|1", cmd_depth_of_field, optional, always, full},
    {"anaglyphic", "an", "0|1", cmd_anaglyphic, optional, always, full},
    {"help", "he", "", cmd_help, optional, always, full},
    {"fullhelp", "fh", "", bare<cmd_full_help>, optional, always, brief},
};

} // namespace

// The span refers to the constant table, so it and pointers to its rows stay valid for the whole
// run.
std::span<const console_cmd> console_cmd_table() {
    return commands;
}

// Both kinds count alike here. They differ only in without_secret, which keeps the name of a
// name_and_password command and cuts what follows it. A further kind of secret has to be added
// here, or its argument would be shown, and passed on to the server whenever the console doesn't
// run the line.
bool holds_secret(const console_cmd& command) {
    return command.risk == command_risk::password || command.risk == command_risk::name_and_password;
}

// Ordinary commands must be typed exactly as in the table. For example, "PASS" is lowered to
// "pass" and finds its row, while "CLEAR" finds none, because its row holds no secret. A caller
// that gets null may treat the line as one for the server, which is why the loose match matters
// for passwords.
const console_cmd* find_console_cmd(std::string_view word) {
    const std::string lower = str_lower(word);
    // The first matching row wins, so a new name or alias that an earlier row already uses would
    // never be reached.
    const auto* row = std::ranges::find_if(commands, [&](const console_cmd& command) {
        return command.name == word || command.alias == word ||
               (holds_secret(command) && (command.name == lower || command.alias == lower));
    });
    // Over an array the search gives a plain pointer, and its end must not be handed out as a row.
    return row == std::end(commands) ? nullptr : row;
}

} // namespace zv
