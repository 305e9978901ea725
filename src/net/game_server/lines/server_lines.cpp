/*
 * Sends each line of a game server to its handler through a table, built at compile time, from
 * command words to functions. The entries share one signature, so small templates adapt handlers
 * that want just the arguments, a player or a reader of looks. Most lines take effect at once, but
 * rules are gathered in the stream until NEWGAME takes them and starts the match. Text lines and
 * binary packets go through the same table and so reach the same handlers.
 */
#include "net/game_server/lines/server_lines.h"

#include "game/customs/pending_customs.h"
#include "game/files/camera_track.h"
#include "game/match/match_setup.h"
#include "game/rules/mod_rules.h"
#include "game/rules/rule_lines.h"
#include "game/state/world_state.h"
#include "net/events.h"
#include "net/game_server/lines/handlers.h"

#include <utility>

namespace zv {
namespace {

// Combines the rules gathered so far with those in the line, then starts the match from the
// result. The locks, the callback, the cleared camera track and the count of network games are all
// dealt with before start_match runs.
void start_announced_match(server_stream& stream, const cmd_args& args) {
    // Taking the rules out leaves defaults behind, so teams or engage settings of this match
    // cannot carry over into the next one.
    game_rules rules = std::exchange(stream.incoming_rules, {});
    // The text is read on top of the gathered rules, so what TEAMS and ENGAGE lines set and
    // NEWGAME does not mention can remain. The rules that the line did give become the locks.
    rule_locks = newgame_given_rules(rules_parse_newgame(args.text, rules));
    on_net.match_announced();
    camera_keyframes_clear();
    ++game.network_games;
    start_match(match_kind::network, rules);
}

// Has no visible effect by itself: the teams wait in the stream for the next NEWGAME line.
void take_teams(server_stream& stream, const cmd_args& args) {
    set_rules_teams(args.n, args.text, stream.incoming_rules);
}

// Adds to the same waiting rules as a TEAMS line, with the line's number passed along.
void take_engage(server_stream& stream, const cmd_args& args) {
    rules_parse_engage(args.n, args.text, stream.incoming_rules);
}

// Unlike teams and engage settings, these values are not kept in the stream, so a NEWGAME line
// does not clear them here.
void take_rpg(server_stream&, const cmd_args& args) {
    rpg_parse_line(args.n, args.text);
}

// Fits a handler that has no use for the stream to the table's signature. The handler is a
// template argument, so run<net_line_say>, for example, is an ordinary function that the table can
// point to.
template <void (*Handler)(const cmd_args&)>
void run(server_stream&, const cmd_args& args) {
    Handler(args);
}

// For a line about the player that its number names.
template <void (*Handler)(player&, const cmd_args&)>
void for_player(server_stream&, const cmd_args& args) {
    // A number that names no player drops the line here, which is why the handlers can take a
    // reference and need no null test. Words such as POS and P_POS share one handler.
    if (player* who = get_player(args.n)) {
        Handler(*who, args);
    }
}

// For a line about the looks that a fighter is to have in the next match.
template <custom_reader Reader>
void looks(server_stream&, const cmd_args& args) {
    // The reader is handed over instead of being called, together with the fighter's number as it
    // came; no fighter is changed at this point.
    pending_customs_read(args.n, Reader, args.text);
}

// The other commands of cmd_table are accepted and ignored.
constexpr auto network_column = make_cmd_column<server_stream>({
    {"ZORVADIN", run<net_line_greeting>},
    {"ID", run<net_line_id>},
    {"KICK", run<net_line_kick>},
    {"FORWARD", run<net_line_forward>},
    {"RUN", run<net_line_run>},
    {"BOUT", run<net_line_bout>},
    {"SPECS", run<net_line_specs>},
    {"CLIENTS", run<net_line_clients>},
    {"ECHO", run<net_line_echo>},
    {"UGC", run<net_line_ugc>},
    {"MONEY", run<net_line_money>},
    {"GHOST", run<net_line_ghost>},

    {"CONNECT", run<net_line_connect>},
    {"DISCONNECT", run<net_line_disconnect>},
    {"SAY", run<net_line_say>},
    {"WHISPER", run<net_line_whisper>},
    {"CENTERPRINT", run<net_line_centerprint>},
    {"ANNOUNCE", run<net_line_announce>},

    {"NEWGAME", start_announced_match},
    {"TEAMS", take_teams},
    {"ENGAGE", take_engage},
    {"RPG", take_rpg},

    {"JOINT", for_player<net_line_joint>},
    {"GRIP", for_player<net_line_grip>},
    {"BATCH", for_player<net_line_batch>},
    {"EMOTE", for_player<net_line_emote>},

    {"QAT", for_player<net_line_quat>},
    {"POS", for_player<net_line_pos>},
    {"ANGVEL", for_player<net_line_angvel>},
    {"LINVEL", for_player<net_line_linvel>},
    {"P_QAT", for_player<net_line_quat>},
    {"P_POS", for_player<net_line_pos>},
    {"P_ANGVEL", for_player<net_line_angvel>},
    {"P_LINVEL", for_player<net_line_linvel>},
    {"HINGEFMAX", for_player<net_line_hinge_fmax>},
    {"HINGEVEL", for_player<net_line_hinge_vel>},
    {"SIZE", for_player<net_line_size>},
    {"CRUSH", for_player<net_line_crush>},
    {"FRACT", for_player<net_line_fract>},
    {"BREAK", for_player<net_line_break>},
    {"DISCL", for_player<net_line_discl>},
    {"WORLD", run<net_line_world>},
    {"P_ENV", run<net_line_env>},
    {"FRAME", run<net_line_frame>},

    {"GAME", run<set_result_from_game>},
    {"LOST", run<set_result_from_lost>},
    {"WIN", run<net_line_win>},
    {"WIN2", run<net_line_win2>},

    {"BODCOL", looks<custom_read_bodcol>},
    {"GRADCOL1", looks<custom_read_gradcol1>},
    {"GRADCOL2", looks<custom_read_gradcol2>},
    {"TRAILCOL", looks<custom_read_trailcol>},
    {"JFORCE", looks<custom_read_forcol>},
    {"JRELAX", looks<custom_read_relcol>},
    {"JREPLAY", looks<custom_read_repcol>},
    {"ITEM", looks<custom_read_item>},
    {"DECAL", looks<custom_read_decal>},
    {"SIG", looks<custom_read_sig>},
    {"BELTNAME", looks<custom_read_beltname>},
    {"FLAME0", looks<custom_read_flame0>},
    {"FLAME1", looks<custom_read_flame1>},
    {"FLAME2", looks<custom_read_flame2>},
    {"FLAME3", looks<custom_read_flame3>},
    {"FLAME4", looks<custom_read_flame4>},
    {"TEXBODY", looks<custom_read_texbody>},
    {"BMAPBODY", looks<custom_read_bmapbody>},
    {"TEXJOINT", looks<custom_read_texjoint>},
    {"BMAPJOINT", looks<custom_read_bmapjoint>},
    {"TEXTRAIL", looks<custom_read_textrail>},
    {"TEXGROUND", looks<custom_read_texground>},
});

} // namespace

void parse_server_message(server_stream& stream, std::string_view line,
                          std::span<const std::int32_t> values) {
    // New for each message, so nothing is left of the line before; what must last between lines
    // belongs in server_stream.
    parse_state state;
    // The head goes first, because the state it leaves is what parse_cmd_block needs to relate the
    // values to a command. A plain text line comes with an empty span of values.
    parse_cmd(network_column, stream, line, state);
    parse_cmd_block(network_column, stream, values, state);
}

} // namespace zv
