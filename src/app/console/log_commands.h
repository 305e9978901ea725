#pragma once

#include <string_view>

// The console commands over the message log and the console itself.

namespace zv {

// Shows that many rows of the chat.
void cmd_chat_lines(std::string_view count);

void cmd_echo(std::string_view text);
void cmd_history();

// Opens a tab that belongs to no connection; closes the current tab.
void cmd_add_tab(std::string_view name);
void cmd_close_tab();

// Runs a file of console commands.
void cmd_exec(std::string_view path);

// Lists the common commands; with "full" all of them, and with "set" the rules.
void cmd_help(std::string_view topic);
void cmd_full_help();

} // namespace zv
