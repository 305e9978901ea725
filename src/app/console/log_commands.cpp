/*
 * Carries out console commands over the chat tabs, the typed history and the console's own help.
 * Listings go through console_print, so they follow a redirection, and then set the number of
 * visible chat rows to fit what was listed.
 */
#include "app/console/log_commands.h"

#include "app/console/command_table.h"
#include "app/console/console.h"
#include "app/console/history.h"
#include "base/format.h"
#include "base/message_log.h"
#include "base/number_readers.h"
#include "game/rules/rule_table.h"
#include "game/state/world_state.h"

namespace zv {

namespace {

void list_commands(command_listing wanted) {
    // Only commands of the opposite scope are dropped, so those that belong to neither scope are
    // listed both in a room and outside one.
    const command_scope left_out =
        is_multiplayer() ? command_scope::single_player : command_scope::multiplayer;
    int count = 0;
    for (const console_cmd& command : console_cmd_table()) {
        if (command.scope != left_out && (wanted == command_listing::full || command.listing == wanted)) {
            console_print(string_printf("/%.*s[/%.*s]  %.*s", ZV_VIEW_ARGS(command.name),
                                        ZV_VIEW_ARGS(command.alias), ZV_VIEW_ARGS(command.help)));
            ++count;
        }
    }
    // One row for each line printed, so the list fills the chat exactly.
    chat_set_visible_lines(count);
}

void list_rule_names() {
    for (const game_rule& rule : game_rule_table()) {
        console_print(string_printf("%.*s[%.*s]", ZV_VIEW_ARGS(rule.name), ZV_VIEW_ARGS(rule.abbreviation)));
    }
    chat_set_visible_lines(rule_count);
}

} // namespace

void cmd_chat_lines(std::string_view count) {
    chat_set_visible_lines(int_or_zero(count));
}

void cmd_echo(std::string_view text) {
    if (!console_is_redirected()) {
        show_system_message(text);
    }
}

void cmd_history() {
    // Runs from the oldest to the newest, so the latest line comes last.
    for (int n = 0; n < history_count(); ++n) {
        show_system_message(history_get(n));
    }
}

void cmd_add_tab(std::string_view name) {
    const std::optional<int> channel = chat_open_channel(free_channel_id, name);
    if (!channel) {
        show_system_message("no more tabs available");
        return;
    }
    chat_set_current(*channel);
    chat_set_channel_type(*channel, channel_type::local);
}

void cmd_close_tab() {
    // Channel 0 is the main tab.
    if (chat_get_current() == 0) {
        show_system_message("main tab can't be closed");
    } else {
        chat_close_tab(chat_get_current());
    }
}

void cmd_exec(std::string_view path) {
    // The mode is handed on because console_exec_file defaults to trusted: without it, a file run
    // from a restricted line would lose the restrictions.
    console_exec_file(path, current_console_mode());
}

// A topic other than these prints nothing.
void cmd_help(std::string_view topic) {
    if (topic.empty()) {
        list_commands(command_listing::brief);
    } else if (topic == "full") {
        cmd_full_help();
    } else if (topic == "set") {
        list_rule_names();
    }
}

void cmd_full_help() {
    list_commands(command_listing::full);
}

} // namespace zv
