/*
 * Carries out the lines that concern the connection and the room: version check, own id, kicks,
 * forwarding, bouts, spectators, names, downloads, money and equipment. The handlers keep nothing
 * of their own; they update shared state such as game and bout_list or pass the text to the module
 * that owns the subject. The id stored here is what the chat handlers compare with to recognise
 * the player's own lines.
 */
#include "net/game_server/lines/handlers.h"

#include "base/account.h"
#include "base/hosts.h"
#include "base/message_log.h"
#include "base/text/strings.h"
#include "game/bouts/bout_list.h"
#include "game/bouts/money.h"
#include "game/bouts/spectators.h"
#include "game/customs/equipment.h"
#include "game/match/match_setup.h"
#include "game/state/world_state.h"
#include "net/downloads/downloads.h"
#include "net/events.h"
#include "net/game_server/client.h"

namespace zv {
namespace {

// The number of a KICK line that also takes the player out of the match.
constexpr int kicked_from_game = 1;

// An ECHO line tests the connection with a text that is this long and ends so.
constexpr std::size_t echo_length = 1501;
constexpr std::string_view echo_ending = "A\n";

// Turns the game back to single play and switches autosave off; it does not touch the connection,
// which the caller closes.
void leave_game_session() {
    game.game_type = play_mode::single;
    game.autosave_allowed = false;
}

} // namespace

void net_line_greeting(const cmd_args& args) {
    if (args.n != protocol_version) {
        const std::string web_host = host_value(host_setting::web_host);
        const std::string site = web_host.empty() ? "the game's web site" : web_host;
        chat_echo_to(main_tab, "Wrong version. Visit " + site + " for an update", msg_type::system);
        net_disconnect();
    }
}

void net_line_id(const cmd_args& args) {
    game.own_client_id = args.n;
}

void net_line_kick(const cmd_args& args) {
    chat_echo_to(main_tab, str_trim(args.text), msg_type::server);
    // Any other number closes the connection but leaves the play mode as it is.
    if (args.n == kicked_from_game) {
        leave_game_session();
    }
    net_disconnect();
}

void net_line_forward(const cmd_args& args) {
    const std::string address(str_trim(args.text));
    show_system_message("forwarding to " + address);
    // Has to be read before the attempt, because it is the way back if the new server cannot be
    // reached. The return is tried once and its outcome is not checked.
    const std::string present_address = net_server_address();
    if (!net_connect_server(address)) {
        net_connect_server(present_address);
    }
}

void net_line_run(const cmd_args& args) {
    on_net.command_received(str_trim(args.text));
}

void net_line_bout(const cmd_args& args) {
    const bout_player announced = parse_bout_line(args.text);
    // The update runs first, so bouts_complete judges the list with this line in it. The match is
    // reset when the line that ends the list arrives and the list is still not complete.
    if (bout_list_update(args.n, announced) && announced.id == end_of_bouts && !bouts_complete()) {
        reset_match();
    }
}

void net_line_specs(const cmd_args& args) {
    game.num_spectators = read_spectator_list(spectator_names[main_tab], args.text);
}

void net_line_clients(const cmd_args& args) {
    // Lines with another number are ignored, because the loop gives a name to each slot up to
    // max_fighters.
    if (args.n == max_fighters) {
        std::array<name_string, max_fighters> names;
        split_name_list(str_trim(args.text), names);
        for (int slot = 0; slot < max_fighters; ++slot) {
            set_player_name(slot, names[slot]);
        }
    }
}

void net_line_echo(const cmd_args& args) {
    // The length catches a text that lost or gained characters, the ending one whose tail was
    // altered. The line feed is part of both, so the text must not be trimmed before this test.
    if (args.text.size() == echo_length && args.text.ends_with(echo_ending)) {
        chat_echo("echo test succeded", msg_type::server);
    } else {
        chat_echo("echo test failed\n", msg_type::system);
    }
}

void net_line_ugc(const cmd_args& args) {
    if (args.n != no_player) {
        download_enqueue(args.text);
    }
}

void net_line_money(const cmd_args& args) {
    parse_money_reply(args.text);
}

void net_line_ghost(const cmd_args& args) {
    // The equipment has to be updated before it is saved, or the file would hold the old state.
    equipment_read_ghost(args.text, equipment_get());
    save_own_equipment(account_name);
}

} // namespace zv
