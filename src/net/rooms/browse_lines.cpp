/*
 * Fills a ServerList from the lines of a server listing, using a table from command words to small
 * readers. The greeting moves the list on to the next server and the other lines supply details,
 * so their order matters. Nothing but the list lasts from one line to the next.
 */
#include "net/rooms/browse_lines.h"

#include "base/number_readers.h"
#include "base/text/strings.h"
#include "game/files/parse_cmd.h"
#include "game/rules/rule_lines.h"
#include "game/rules/rule_table.h"

namespace zv {
namespace {

void browse_greeting(ServerList& list, const cmd_args&) {
    list.next_server();
}

// A word that is missing leaves what the room had.
void browse_server(ServerList& list, const cmd_args& args) {
    text_reader words(args.text);
    const auto address = words.next_word();
    // The second word is looked for only if there was a first.
    list.set_server(address, address ? words.next_word() : std::nullopt);
}

void browse_newgame(ServerList& list, const cmd_args& args) {
    game_rules rules;
    const int fields = rules_parse_newgame(args.text, rules);
    // A room that names no mod is listed as such, not as one that plays the classic rules.
    if (!newgame_given_rules(fields).test(row_of(rule_id::mod))) {
        rules.mod = "";
    }
    // A line with no readable field sets nothing, so default rules do not pass for the room's own.
    if (fields > 0) {
        list.set_rules(rules);
    }
}

void browse_info(ServerList& list, const cmd_args& args) {
    text_reader numbers(args.text);
    const auto max_users = numbers.next_int();
    // For "16 4" the list gets the line's own number, then 16 and 4; if the first is missing, the
    // second is not tried.
    list.set_users(args.n, max_users, max_users ? numbers.next_int() : std::nullopt);
}

void browse_clients(ServerList& list, const cmd_args& args) {
    list.set_clients(args.text);
}

void browse_desc(ServerList& list, const cmd_args& args) {
    // An empty line does not wipe a description.
    if (!args.text.empty()) {
        list.set_description(str_trim(args.text));
    }
}

constexpr auto browse_column = make_cmd_column<ServerList>({
    {"ZORVADIN", browse_greeting},
    {"SERVER", browse_server},
    {"NEWGAME", browse_newgame},
    {"INFO", browse_info},
    {"CLIENTS", browse_clients},
    {"DESC", browse_desc},
});

} // namespace

void parse_browse_line(ServerList& list, std::string_view line) {
    // A new state per line keeps lines independent of each other.
    parse_state state;
    parse_cmd(browse_column, list, line, state);
}

} // namespace zv
